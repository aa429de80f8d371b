/*
 * Checks that a screen capture returns the scene as a texture, both from a routine at the end of a
 * frame and from a direct call, and what happens without a renderer. The capture code keeps a
 * static link to a renderer: the fixture sets it for drawing tests and removes it again, while a
 * headless app provides one that opens on demand. Captures are compared with single pixels and
 * with a fresh drawing of the same scene.
 */
#include "platform/render/RenderTestScene.h"

#include "app/App.h"
#include "app/TempFolder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/ScreenCapture.h"
#include "platform/routine/Operations.h"
#include "platform/routine/RoutineScheduler.h"

using platform::Color;
using platform::ScreenCapture;
using platform::ShaderKind;
using render_test::kHeight;
using render_test::kWidth;

namespace {

// What a save button does: hide a UI root, capture at the end of the frame, show the root again.
class Saver : public platform::Component {
    // The test starts the routine by the text "captureScreen", so the name listed here has to
    // match it.
    PLATFORM_OPERATIONS(Saver, PLATFORM_OP(Saver, captureScreen))
public:
    platform::GameObject* root = nullptr;
    platform::TexturePtr shot;

    platform::Routine captureScreen() {
        co_await platform::WaitForEndOfFrame{};
        shot = ScreenCapture::capture("shot");
        // Only after the capture: shown any earlier, the root would be in the picture.
        root->setActive(true);
    }
};

class ScreenCaptureTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        // ScreenCapture was given a raw pointer to the fixture's renderer, so the link is cut
        // before the base class tears down.
        ScreenCapture::use(nullptr, false);
        RenderTest::TearDown();
    }
};

TEST_F(ScreenCaptureTest, CapturesTheFrameAtTheEndOfAFrameIntoATexture) {
    addCamera(Color::magenta());
    platform::GameObject* root =
        addMesh("Root", render_test::quad(1, 1), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()));
    auto* saver = platform::GameObject::create("Saver")->addComponent<Saver>();
    saver->root = root;
    ScreenCapture::use(renderer.get(), false);
    frames(1);

    root->setActive(false);
    saver->startRoutine("captureScreen");
    frames(1);
    ASSERT_NE(saver->shot, nullptr);
    EXPECT_EQ(saver->shot->name(), "shot");
    EXPECT_EQ(saver->shot->width(), kWidth);
    EXPECT_EQ(saver->shot->height(), kHeight);
    EXPECT_TRUE(root->activeSelf());
    // The root was hidden in the captured frame: the middle shows the background.
    EXPECT_EQ(saver->shot->getPixel(kWidth / 2, kHeight / 2), Color::magenta());
    // The routine has shown the root again. Hiding it restores the captured scene, so the whole
    // picture can be compared with a new drawing.
    saver->root->setActive(false);
    EXPECT_EQ(saver->shot->pixels(), draw()->pixels());

    // And the capture is the frame as drawn, the root shown again.
    saver->root->setActive(true);
    // No frame runs between showing the root and this call, yet green is expected in the middle,
    // so the capture must reflect the scene as it is now. The quad leaves the corner free, which
    // stays magenta.
    const platform::TexturePtr again = ScreenCapture::capture();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixel(kWidth / 2, kHeight / 2), Color::green());
    EXPECT_EQ(again->getPixel(0, 0), Color::magenta());
    EXPECT_EQ(again->pixels(), draw()->pixels());
}

TEST(ScreenCapture, WithoutARendererGivesNothingAndSaysSo) {
    platform::Log::setEcho(nullptr);
    platform::Log::clear();
    platform::StaticReset::resetAll();
    // After the reset there is no renderer to draw with: the result is null and a log line gives
    // the reason.
    EXPECT_EQ(ScreenCapture::capture(), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("no picture is taken"));
}

} // namespace

namespace {

// A headless run's renderer stays closed until something needs a frame; the first capture opens it.
TEST(ScreenCapture, AHeadlessRunOpensItsRendererForTheFirstCapture) {
    app_tests::TempFolder folder;
    slime::app::ProgramOptions options;
    options.headless = true;
    options.dataDir = folder / "data";
    // Declared after the folder and so destroyed before it, while the data directory still exists.
    slime::app::App app;
    std::string error;
    ASSERT_TRUE(app.configure(options, {}, error)) << error;
    platform::Log::setEcho(nullptr);
    ASSERT_FALSE(app.renderer().isOpen());
    const platform::TexturePtr shot = ScreenCapture::capture();
    // A renderer still closed after the capture means that the machine offers no GL context, so
    // the test is skipped and not failed.
    if (!app.renderer().isOpen()) {
        GTEST_SKIP() << "no GL context on this machine: " << app.renderer().unavailableReason();
    }
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), platform::Screen::width());
    EXPECT_EQ(shot->height(), platform::Screen::height());
}

} // namespace
