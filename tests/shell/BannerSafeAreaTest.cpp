/*
 * Checks how much screen height a banner takes and how a safe-area component keeps part of a
 * canvas clear of it. The fixture builds a canvas whose safe rect holds one corner button, so the
 * button's screen rect shows where the edges of the safe rect went. The fixture's tests change the
 * screen size or the banner placement, run a frame so the component can follow, and read the rects
 * again in pixels.
 */
#include "shell/BannerSafeArea.h"

#include "ShellTestSupport.h"
#include "platform/ads/BannerView.h"
#include "platform/device/Screen.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

namespace {

using platform::RectDef;
namespace ui = platform::ui;

TEST(BannerHeightInPixels, GrowsWithTheScreenAsTheGamesCanvasesDo) {
    struct Case {
        int width, height;
        float pixels;
    };
    // 50 dp at 3 canvas units a dp on a 1080 x 1920 canvas matched half-way between width and height.
    const Case cases[] = {
        {540, 960, 75.0f}, {540, 1170, 82.8f}, {1080, 2340, 165.6f}, {1080, 1920, 150.0f}, {0, 0, 0.0f}};
    // The scale is the geometric mean of the two ratios: 540 x 1170 gives sqrt(0.5 * 0.609) =
    // 0.552, and 150 * 0.552 = 82.8 pixels. A screen of no size has to give 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const platform::Vector2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
        EXPECT_NEAR(platform::ads::bannerHeightInPixels(platform::ads::AdSize::banner(), screen), c.pixels, 0.1f);
    }
}

// A menu-like canvas with a safe area holding a button in its bottom-right corner.
class BannerSafeAreaTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(540, 960);
        startGame({{"screen", [this](platform::Scene& scene) {
                        platform::Canvas& canvas = ui::makeCanvas(
                            scene, "Canvas", {.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0.5f});
                        platform::RectTransform& area = ui::makeRect(canvas.transform(), "safe", RectDef::stretch());
                        safe = area.gameObject().addComponent<slime::BannerSafeArea>();
                        corner =
                            &ui::makeButton(area.transform(), "next", RectDef::at({1, 0}, {220, 220}, {-80, 0}), {})
                                 .gameObject();
                    }}});
        load(1);
    }

    platform::UiRect cornerRect() const { return corner->getComponent<platform::RectTransform>()->screenRect(); }

    slime::BannerSafeArea* safe = nullptr;
    platform::GameObject* corner = nullptr;
};

TEST_F(BannerSafeAreaTest, KeepsTheStripAndItsMarginFreeAndFollowsTheScreen) {
    // 75 pixels of banner and 40 units (20 pixels) of margin on the half-size reference screen.
    EXPECT_NEAR(cornerRect().min().y, 95.0f, 0.01f);
    // The inset is in canvas units while the rects are in pixels: 95 / 0.5 = 190, which is 150 of
    // banner and 40 of margin.
    EXPECT_NEAR(safe->inset(), 190.0f, 0.01f);

    platform::Screen::setSize(1080, 2340);
    frames(1);
    const float scale = platform::matchedScaleFactor({1080, 2340}, {1080, 1920}, 0.5f);
    // The scale here is sqrt(1 * 1.219) = 1.104, so the edge sits near 165.6 + 44.2 = 209.8
    // pixels.
    EXPECT_NEAR(cornerRect().min().y, 165.6f + 40.0f * scale, 0.1f);
    EXPECT_LE(cornerRect().max().x, 1080.0f);
}

TEST_F(BannerSafeAreaTest, ABannerAtTheTopFreesTheTopEdgeInstead) {
    slime::AdsManager::Instance->bannerPlacement = slime::AdsManager::BannerPlacement::Top;
    frames(1);
    EXPECT_NEAR(cornerRect().min().y, 0.0f, 0.01f);
    const auto top = safe->gameObject().getComponent<platform::RectTransform>()->screenRect();
    EXPECT_NEAR(top.max().y, 960.0f - 95.0f, 0.01f);
}

} // namespace
