/*
 * Draws through a renderer on a hidden SDL window and reads the back buffer to see what arrived.
 * One test checks that the scene and the UI over it both reach the buffer, the other counts how
 * many engine frames are really drawn when little changes. The fixture swaps the base class's
 * renderer for the windowed one and takes everything down again in a fixed order. Tests are
 * skipped where the window gets no GL context.
 */
#include "platform/render/RenderTestScene.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <SDL.h>

using platform::Color;
using platform::GameObject;
using render_test::kHeight;
using render_test::kWidth;

namespace {

// The windowed player draws into the window's back buffer, multisampling the scene in a framebuffer of
// its own; SDL's offscreen driver gives the window a real GL context, so the whole path runs here.
class WindowRender : public render_test::RenderTest {
protected:
    // The order matters. The scene is cleared while its renderer still exists, the engine lets go
    // of the raw subsystem pointer before the renderer is freed, and the renderer goes before the
    // window it draws into. Both null checks are needed because a test may stop before either was
    // created.
    void TearDown() override {
        engine.clearAll();
        if (windowed != nullptr) {
            engine.removeSubsystem(windowed.get());
        }
        windowed.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        RenderTest::TearDown();
    }

    // A renderer on a hidden window, as the game window opens it; false when this machine has no GL.
    bool openWindowed() {
        renderer.reset(); // one open renderer at a time
        window = platform::RenderSystem::createWindow("test", kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window == nullptr) {
            return false;
        }
        windowed = std::make_unique<platform::RenderSystem>(engine);
        // Registered before the window is opened, so that engine frames drive the renderer;
        // TearDown() removes it even when opening fails.
        engine.addSubsystem(windowed.get());
        return windowed->openWindow(window, false);
    }

    // Frames the window drew over `n` engine frames.
    std::uint64_t drawnOver(int n) {
        // The frame counter keeps growing over the renderer's life, so the difference is what
        // belongs to these frames.
        const std::uint64_t before = windowed->stats().frames;
        frames(n);
        return windowed->stats().frames - before;
    }

    // A raw pointer owned by the fixture and destroyed in TearDown().
    SDL_Window* window = nullptr;
    std::unique_ptr<platform::RenderSystem> windowed;
};

TEST_F(WindowRender, MultisampledSceneAndUiReachTheBackBuffer) {
    renderer.reset(); // one open renderer at a time
    window = platform::RenderSystem::createWindow("test", kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // This renderer is not added to the engine: the single frame under test comes from
    // renderNow().
    windowed = std::make_unique<platform::RenderSystem>(engine);
    if (!windowed->openWindow(window, false)) {
        GTEST_SKIP() << "no GL context on a window here: " << windowed->unavailableReason();
    }
    windowed->setDrawEveryFrame(false);
    windowed->setSamples(4);
    addCamera(Color::blue());
    addMesh("Wall", render_test::quad(20, 20),
            platform::makeMaterial("Red", platform::ShaderKind::Unlit, Color::red()));
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<platform::RectTransform>();
    canvas->addComponent<platform::Canvas>();
    GameObject* left = GameObject::create("Left", &canvas->transform());
    // The inset of kWidth / 2 leaves the image the left half, so the probe at x = 5 must find the
    // green UI and the one at kWidth - 5 the red wall behind it.
    left->addComponent<platform::RectTransform>()->apply(platform::RectDef::stretch(0, 0, kWidth / 2, 0));
    left->addComponent<platform::Image>()->color = Color::green();

    ASSERT_TRUE(windowed->renderNow());
    const platform::TexturePtr frame = windowed->readFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPixel(5, kHeight / 2), Color::green());
    EXPECT_EQ(frame->getPixel(kWidth - 5, kHeight / 2), Color::red());
}

TEST_F(WindowRender, StillFramesAreNotDrawnAndAChangeIsDrawnTwice) {
    if (!openWindowed()) {
        GTEST_SKIP() << "no GL context on a window here: " << SDL_GetError();
    }
    addCamera(Color::blue());
    const platform::MaterialPtr red = platform::makeMaterial("Red", platform::ShaderKind::Unlit, Color::red());
    const platform::MeshPtr wall = render_test::quad(4, 4);
    addMesh("Wall", wall, red);

    // Two draws follow a change and then none: of these seven frames only the first two are drawn.
    EXPECT_EQ(drawnOver(1), 1u) << "the first frame";
    EXPECT_EQ(drawnOver(1), 1u) << "once more after a change";
    EXPECT_EQ(drawnOver(5), 0u) << "still frames";
    EXPECT_FALSE(windowed->drewThisFrame());

    // The material and mesh are edited through their shared pointers, with no call to the
    // renderer, so it has to notice the changes by itself.
    red->setColor(Color::green());
    EXPECT_EQ(drawnOver(4), 2u) << "a material change";
    wall->setVertex(0, {-3, -3, 0});
    EXPECT_EQ(drawnOver(4), 2u) << "a mesh edit";
    // A requested redraw also counts as a change: one draw in the next frame, then one more among
    // the four counted below.
    windowed->redrawNextFrame();
    frames(1);
    EXPECT_TRUE(windowed->drewThisFrame()) << "an exposed window";
    EXPECT_EQ(windowed->readFrame()->getPixel(kWidth / 2, kHeight / 2), Color::green());
    EXPECT_EQ(drawnOver(4), 1u);

    // With skipping off, three unchanged frames give three draws.
    windowed->setSkipStillFrames(false);
    EXPECT_EQ(drawnOver(3), 3u) << "drawing every frame on request";
}

} // namespace
