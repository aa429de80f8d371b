#include "ads/AdsUiTestSupport.h"

#include "ads/RewardedButton.h"
#include "platform/prefs/Prefs.h"

namespace {

using ads_testing::AdsUiTest;
using platform::GameObject;
using platform::Prefs;
using platform::ads::AdKind;
using platform::ads::SimulatedAds;
using slime::AdsManager;
using slime::RewardedButton;

constexpr const char* kKey = "unlock_glitter";

class RewardedButtonTest : public AdsUiTest {
protected:
    /// Advertising with a rewarded ad loaded, and a locked item's button on a canvas.
    void SetUp() override {
        startAds([](AdsManager& m) { m.admobAdPlacement = AdsManager::AdmobAdPlacements::RewardedPlacement; });
        runFor(0.5);
        canvas = &platform::ui::makeCanvas(engine.activeScene(), "Canvas");
    }
    /// A button carrying a RewardedButton for `key`, enabled once the key is set (or a plain rect when
    /// `withButton` is false).
    RewardedButton& makeRewarded(bool withButton = true, const char* key = kKey) {
        platform::Transform& parent = canvas->transform();
        const platform::RectDef rect = platform::RectDef::centered({400, 200});
        GameObject* object = withButton ? &platform::ui::makeButton(parent, "adbutton", rect).gameObject()
                                        : &platform::ui::makeRect(parent, "adbutton", rect).gameObject();
        object->setActive(false);
        auto* rewarded = object->addComponent<RewardedButton>();
        rewarded->prefName = key;
        object->setActive(true);
        return *rewarded;
    }

    platform::Canvas* canvas = nullptr;
};

TEST_F(RewardedButtonTest, AKeyAboveZeroHidesTheButtonWhenEnabledAndKeepsItUnlocked) {
    for (int stored : {1, 5}) {
        SCOPED_TRACE(stored);
        Prefs::setInt(kKey, stored);
        RewardedButton& button = makeRewarded();
        EXPECT_FALSE(button.gameObject().activeSelf());
        EXPECT_TRUE(button.isItemUnlocked);

        Prefs::deleteKey(kKey);
        button.gameObject().setActive(true);
        EXPECT_FALSE(button.gameObject().activeSelf()) << "the unlocked flag alone hides it from now on";
        platform::destroy(&button.gameObject());
    }
    Prefs::setInt(kKey, 0);
    RewardedButton& locked = makeRewarded();
    EXPECT_TRUE(locked.gameObject().activeSelf());
    EXPECT_FALSE(locked.isItemUnlocked);
}

TEST_F(RewardedButtonTest, WatchingTheAdToTheEndStoresTheUnlockAndUncoversTheItem) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    ASSERT_TRUE(upNow(AdKind::Rewarded));
    ASSERT_TRUE(SimulatedAds::finishShownAd());
    frames(1);

    EXPECT_EQ(Prefs::getInt(kKey), 1);
    EXPECT_TRUE(button.isItemUnlocked);
    EXPECT_FALSE(button.gameObject().activeSelf());
    SimulatedAds::closeShownAd();
}

TEST_F(RewardedButtonTest, AnAdClosedEarlyOrNotReadyLeavesTheButtonLocked) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    frames(2);
    click("adbutton"); // the next ad is still loading
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 1);

    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_FALSE(button.isItemUnlocked);
    EXPECT_FALSE(Prefs::hasKey(kKey));
}

TEST_F(RewardedButtonTest, EnabledTwiceWhileLockedAsksTwicePerPress) {
    RewardedButton& button = makeRewarded();
    button.gameObject().setActive(false);
    button.gameObject().setActive(true);
    ASSERT_NE(button.itemButton(), nullptr);
    EXPECT_EQ(button.itemButton()->onClick.listenerCount(), 2);

    click("adbutton");
    EXPECT_TRUE(upNow(AdKind::Rewarded));
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 1) << "the second ask finds the ad already up";
    SimulatedAds::closeShownAd();
}

TEST_F(RewardedButtonTest, ARewardArrivingAfterTheButtonIsGoneIsStillStored) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    platform::destroy(&button.gameObject());
    frames(1);
    ASSERT_TRUE(SimulatedAds::finishShownAd());
    frames(1);
    EXPECT_EQ(Prefs::getInt(kKey), 1);
    SimulatedAds::closeShownAd();
}

TEST_F(RewardedButtonTest, AMissingButtonOrKeyIsASceneError) {
    RewardedButton& noButton = makeRewarded(false);
    EXPECT_EQ(count("Missing reference: RewardedButton._itemButton"), 1);
    EXPECT_TRUE(noButton.gameObject().activeSelf());

    RewardedButton& noKey = makeRewarded(true, "");
    EXPECT_EQ(count("RewardedButton : prefName is empty; the unlock is not stored"), 1);
    noKey.UnlockItem("Rewarded Completed");
    EXPECT_FALSE(noKey.gameObject().activeSelf());
    EXPECT_FALSE(Prefs::hasKey(""));
}

} // namespace
