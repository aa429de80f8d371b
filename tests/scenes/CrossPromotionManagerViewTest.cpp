// The cross-promotion screens as a child sees them: drawn headless, pressed through real input events.

#include "scenes/CrossPromotionManagerView.h"

#include "ads/CrossPromotionManager.h"
#include "ads/catalogue/NrbfString.h"
#include "app/TempFolder.h"
#include "platform/device/DataFolder.h"
#include "platform/render/RenderTestScene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "shell/ParentalGate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::Color;

// Compares each channel on its own and ignores alpha; 0.06 is about 15 steps of 255, which leaves
// room for small rendering differences.
bool near(Color a, Color b) {
    constexpr float kShade = 0.06f;
    return std::abs(a.r - b.r) < kShade && std::abs(a.g - b.g) < kShade && std::abs(a.b - b.b) < kShade;
}

class CrossPromotionManagerView : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // set-up below would go on regardless.
        if (IsSkipped()) {
            return;
        }
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&events);
        platform::setDataFolder(temp.path());
        // A cached catalogue: one game for the interstitial (a green portrait picture), one for the banner
        // (an orange strip), so the screens come up without a server.
        const std::filesystem::path cache = temp.path() / "CrossPromotionData";
        std::filesystem::create_directories(cache);
        ASSERT_TRUE(slime::catalogue::saveNrbfStringFile(
            cache / "CommonLink.save",
            R"({"interstitialGamesList":{"interstitialDataList":[{"storeID":"com.studio.unicorn",)"
            R"("portraitImagePath":"https://example.com/i.png"}]},"bannerGamesList":{"bannerDataList":)"
            R"([{"storeID":"com.studio.mermaid","portraitImagePath":"https://example.com/b.png"}]}})"));
        ASSERT_TRUE(platform::writePng(platform::Texture("i", 60, 90, kPicture), cache / "Interstitial0.png"));
        ASSERT_TRUE(platform::writePng(platform::Texture("b", 320, 50, kStrip), cache / "Banner0.png"));
        addCamera(Color::white());
        cp = &slime::buildJsonCrossPromotion(engine.activeScene());
        // The catalogue and both pictures have to be on disk by now, as the two assertions below
        // expect them to be loaded.
        cp->LoadCrossPromotionData();
        ASSERT_TRUE(cp->IsCrossPromotionInterstitialIsLoaded());
        ASSERT_TRUE(cp->IsCrossPromotionBannerIsLoaded());
    }

    // Takes rows from the top, while getPixel counts from the bottom: in a frame 960 high, row 930
    // from the top is read as row 29.
    Color at(const platform::TexturePtr& frame, int x, int yFromTop) const {
        return frame->getPixel(x, frame->height() - 1 - yFromTop);
    }
    // The named object must exist and have a RectTransform. Press and release each get a frame of
    // their own, and the centre is read again for the release in case the object has moved.
    void click(const std::string& name) {
        auto* rect = platform::GameObject::find(name)->getComponent<platform::RectTransform>();
        engine.input().push({platform::InputEventKind::PointerDown, rect->screenCenter()});
        frames(1);
        engine.input().push({platform::InputEventKind::PointerUp, rect->screenCenter()});
        frames(1);
    }

    static constexpr Color kPicture{0.2f, 0.8f, 0.3f, 1.0f};
    static constexpr Color kStrip{1.0f, 0.6f, 0.1f, 1.0f};
    app_tests::TempFolder temp;
    platform::EventSystem events;
    // Points at the manager built into the active scene; it stays null when the test is skipped.
    slime::CrossPromotionManager* cp = nullptr;
};

TEST_F(CrossPromotionManagerView, TheInterstitialShowsTheGameOverADimmedScreenAndItsCloseButtonClosesIt) {
    std::vector<std::string> completed;
    cp->ShowCrossPromotionInterstitialAD([&](const std::string& s) { completed.push_back(s); }, {}, {});
    frames(1);
    platform::TexturePtr frame = draw();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(near(at(frame, 270, 480), kPicture));
    // Beside the picture (kept to its shape) the dimmed backdrop: neither the picture nor the bare screen.
    const Color side = at(frame, 8, 480);
    EXPECT_FALSE(near(side, kPicture));
    EXPECT_FALSE(near(side, Color::white()));

    click("CrossPromotionClose");
    // Comparing the whole list also proves that the callback ran exactly once.
    EXPECT_EQ(completed, std::vector<std::string>{"Cross-promotion Interstitial"});
    EXPECT_FALSE(cp->IsInterstitialShowing());
    // White in the middle shows that the picture and the dimmed backdrop have both gone.
    EXPECT_TRUE(near(at(draw(), 270, 480), Color::white()));
}

TEST_F(CrossPromotionManagerView, TheBannerShowsAGameAlongTheBottomAndAPressAsksAGrownUp) {
    cp->ShowCrossPromotionBannerAD();
    runFor(0.2);
    platform::TexturePtr frame = draw();
    ASSERT_NE(frame, nullptr);
    // The first sample lies 30 pixels above the bottom edge, inside the strip; the second, in the
    // middle, shows that the banner leaves the rest of the screen uncovered.
    EXPECT_TRUE(near(at(frame, 270, 960 - 30), kStrip));
    EXPECT_TRUE(near(at(frame, 270, 480), Color::white()));

    click("CrossPromotionBottomBanner");
    // The press must stop at the parental gate: it is open, and no event starting a web address
    // has been logged.
    EXPECT_NE(slime::ParentalGate::current(), nullptr);
    EXPECT_FALSE(platform::Log::hasEvent("url "));
}

} // namespace
