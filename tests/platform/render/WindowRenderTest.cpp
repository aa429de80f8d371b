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
    void TearDown() override {
        engine.clearAll();
        windowed.reset();
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        RenderTest::TearDown();
    }

    SDL_Window* window = nullptr;
    std::unique_ptr<platform::RenderSystem> windowed;
};

TEST_F(WindowRender, MultisampledSceneAndUiReachTheBackBuffer) {
    renderer.reset(); // one open renderer at a time
    window = platform::RenderSystem::createWindow("test", kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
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
    left->addComponent<platform::RectTransform>()->apply(platform::RectDef::stretch(0, 0, kWidth / 2, 0));
    left->addComponent<platform::Image>()->color = Color::green();

    ASSERT_TRUE(windowed->renderNow());
    const platform::TexturePtr frame = windowed->readFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPixel(5, kHeight / 2), Color::green());
    EXPECT_EQ(frame->getPixel(kWidth - 5, kHeight / 2), Color::red());
}

} // namespace
