/*
 * Works the on-screen test ads as a player would: an ad is loaded and shown through the ad
 * classes, then the overlay's objects are found by name and clicked at their place on the screen.
 * The state itself lives in SimulatedAds. The overlay draws it and its controls change it, so a
 * change made elsewhere needs a frame before the overlay matches. The layout of the banner strips
 * is also checked by itself, without an engine.
 */
#include "platform/ads/overlay/TestAdOverlay.h"

#include "platform/ads/MobileAds.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/ads/overlay/TestAdLayout.h"
#include "platform/ui/UiTestSupport.h"

#include <memory>

namespace {

using namespace platform;
using platform::ads::AdKind;
using platform::ads::AdPosition;
using platform::ads::AdSize;
using platform::ads::SimulatedAds;
using platform::ads::TestAdOverlay;

class TestAdOverlayTest : public ui_test::UiTest {
protected:
    // The overlay exists before any test body runs, so an ad put up by a test finds it waiting.
    TestAdOverlayTest() { GameObject::create("TestAdOverlay")->addComponent<TestAdOverlay>(); }

    /// Loads a full-screen ad of this kind and puts it up; `rewards` counts the rewards it pays.
    void showFullScreen(AdKind kind, int* rewards = nullptr) {
        const ads::AdRequest request;
        if (kind == AdKind::Interstitial) {
            // The lambda takes `auto` because each kind hands over its own pointer type, and all
            // of them convert to the shared base type of held_.
            ads::InterstitialAd::load("inter", request, [this](auto ad, const ads::AdError*) { held_ = ad; });
        } else if (kind == AdKind::Rewarded) {
            ads::RewardedAd::load("reward", request, [this](auto ad, const ads::AdError*) { held_ = ad; });
        } else {
            ads::AppOpenAd::load("open", ads::ScreenOrientation::Portrait, request,
                                 [this](auto ad, const ads::AdError*) { held_ = ad; });
        }
        runFor(0.3);
        // A failed assertion only leaves this helper; the calling test carries on.
        ASSERT_NE(held_, nullptr);
        // held_ knows only the base type, so the kind is recovered by casting. Only a rewarded ad
        // takes a handler in show, and once two kinds are ruled out the static_cast at the end is
        // enough.
        if (auto* rewarded = dynamic_cast<ads::RewardedAd*>(held_.get())) {
            rewarded->show([rewards](const ads::Reward&) {
                if (rewards != nullptr) {
                    ++*rewards;
                }
            });
        } else if (auto* inter = dynamic_cast<ads::InterstitialAd*>(held_.get())) {
            inter->show();
        } else {
            static_cast<ads::AppOpenAd*>(held_.get())->show();
        }
        // Gives the overlay a frame to notice the ad and build its panel.
        frames(1);
    }
    static GameObject* named(const char* name) { return GameObject::find(name); }
    void clickNamed(const char* name) {
        GameObject* object = named(name);
        ASSERT_NE(object, nullptr) << name;
        // The press goes through the screen position and not straight to the button, so a control
        // covered by something else would not react.
        click(object->getComponent<RectTransform>()->screenCenter());
    }

    std::shared_ptr<ads::FullScreenAd> held_;
};

TEST_F(TestAdOverlayTest, AFullScreenAdCoversTheGameUntilItsCloseControlClosesIt) {
    Canvas& game = makeCanvas("Game", 5);
    // The button fills the game's canvas, so a press anywhere counts if nothing stops it.
    Button& play = ui::makeButton(game.transform(), "playbutton", RectDef::stretch());
    int plays = 0;
    play.onClick.addListener([&plays] { ++plays; });
    EXPECT_EQ(named("TestAdPanel"), nullptr) << "nothing shows while no ad is up";

    showFullScreen(AdKind::Interstitial);
    ASSERT_NE(named("TestAdPanel"), nullptr);
    EXPECT_EQ(named("TestAdKind")->getComponent<Text>()->text, "Interstitial");
    EXPECT_EQ(named("TestAdUnit")->getComponent<Text>()->text, "inter");
    EXPECT_EQ(named("TestAdFinish"), nullptr) << "only rewarded ads can be watched for a reward";
    click({30, 30}); // a corner of the panel, far from its controls
    EXPECT_EQ(plays, 0) << "the game below cannot be pressed";

    clickNamed("TestAdClose");
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    EXPECT_EQ(named("TestAdPanel"), nullptr);
    EXPECT_TRUE(Log::hasEvent("ad interstitial closed inter"));
    // The same point now reaches the game, which proves that the panel was what blocked the press
    // before.
    click({30, 30});
    EXPECT_EQ(plays, 1);
}

TEST_F(TestAdOverlayTest, ARewardedAdOffersWatchedToTheEndUntilItHasPaid) {
    int rewards = 0;
    showFullScreen(AdKind::Rewarded, &rewards);
    EXPECT_EQ(named("TestAdKind")->getComponent<Text>()->text, "Rewarded");
    ASSERT_NE(named("TestAdFinish"), nullptr);
    EXPECT_EQ(named("TestAdReward"), nullptr);

    clickNamed("TestAdFinish");
    // The reward callback is held until a frame runs, and the overlay swaps its finish control for
    // the reward note.
    frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(named("TestAdFinish"), nullptr);
    EXPECT_NE(named("TestAdReward"), nullptr);
    ASSERT_TRUE(SimulatedAds::shownFullScreenAd()) << "a paid ad stays up until closed";

    clickNamed("TestAdClick");
    EXPECT_TRUE(Log::hasEvent("ad rewarded clicked reward"));
    clickNamed("TestAdClose");
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
}

TEST_F(TestAdOverlayTest, TheScenarioCommandsAndTheControlsShowTheSameState) {
    showFullScreen(AdKind::AppOpen);
    EXPECT_EQ(named("TestAdKind")->getComponent<Text>()->text, "App Open");
    ASSERT_TRUE(SimulatedAds::closeShownAd()); // what `ad close` does
    // The close came from outside the overlay, which needs a frame to take its panel down.
    frames(1);
    EXPECT_EQ(named("TestAdPanel"), nullptr);
    for (const LogLine& line : Log::lines()) {
        EXPECT_NE(line.kind, LogKind::Error) << line.text;
    }
}

TEST_F(TestAdOverlayTest, BannerStripsFollowTheShownBannersAndLetPressesThrough) {
    Canvas& game = makeCanvas("Game", 5);
    // Anchored to the middle of the bottom edge, so the banner strip comes to lie over it.
    Button& home = ui::makeButton(game.transform(), "homebutton", RectDef::at({0.5f, 0.0f}, {300, 120}, {0, 10}));
    int homes = 0;
    home.onClick.addListener([&homes] { ++homes; });

    auto banner = std::make_shared<ads::BannerView>("banner", AdSize::banner(), AdPosition::Bottom);
    banner->loadAd({});
    runFor(0.3);
    // The size works out as 320 x 3 x 0.5 = 480 pixels wide and 50 x 3 x 0.5 = 75 high.
    GameObject* strip = named("TestAdBanner");
    ASSERT_NE(strip, nullptr);
    // 320 x 50 dp at 3 canvas units each, half a pixel per unit on this screen, on the bottom edge.
    EXPECT_TRUE(approxEqual(strip->getComponent<RectTransform>()->screenRect(), UiRect{30, 0, 480, 75}, 0.01f));
    EXPECT_EQ(uiText(*strip), std::optional<std::string>("Test banner 320x50"));

    click(centreOf(home));
    EXPECT_EQ(homes, 1) << "a strip never swallows a press";

    banner->hide();
    frames(1);
    EXPECT_EQ(named("TestAdBanner"), nullptr);
}

TEST(TestAdLayout, ACustomBannerHangsFromTheTopLeftCornerInDp) {
    const ads::ShownBanner custom{"rect", {320, 250}, AdPosition::Custom, 10, 40};
    // Dp become canvas units times 3: 320 x 250 gives 960 x 750, and the offset 10, 40 gives 30,
    // -120. The y turns negative because the banner's offset runs down from the top edge while
    // canvas y grows upwards.
    const RectDef rect = ads::bannerStripRect(custom);
    EXPECT_EQ(rect.anchorMin, (Vector2{0, 1}));
    EXPECT_EQ(rect.pivot, (Vector2{0, 1}));
    EXPECT_EQ(rect.size, (Vector2{960, 750}));
    EXPECT_EQ(rect.position, (Vector2{30, -120}));
    const RectDef centre = ads::bannerStripRect({"rect", {250, 250}, AdPosition::Center});
    EXPECT_EQ(centre.anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(centre.position, (Vector2{0, 0}));
}

TEST_F(TestAdOverlayTest, ASecondOverlayRemovesItself) {
    TestAdOverlay* first = TestAdOverlay::instance();
    GameObject::create("TestAdOverlay")->addComponent<TestAdOverlay>();
    // The surplus overlay is gone after a frame, and instance() must still give the first.
    frames(1);
    EXPECT_EQ(TestAdOverlay::instance(), first);
    showFullScreen(AdKind::Interstitial);
    int panels = 0;
    // Each live overlay would build a canvas for the shown ad, so a surviving second one would
    // make this count 2.
    for (Canvas* canvas : engine.findObjectsOfType<Canvas>()) {
        panels += canvas->gameObject().name() == "TestAdCanvas" ? 1 : 0;
    }
    EXPECT_EQ(panels, 1);
    SimulatedAds::closeShownAd();
}

} // namespace
