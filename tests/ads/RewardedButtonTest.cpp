/*
 * Follows a locked item's button from the press through a simulated rewarded ad to the stored
 * unlock, including waits, failed loads and a button destroyed midway. Each test starts with one
 * ad loaded and builds its own button. Finishing the shown ad grants the reward, while closing it
 * unfinished spends the ad and grants nothing. The result shows in three places that must agree:
 * the preference key, the button's own flag and whether its object is active.
 */
#include "ads/AdsUiTestSupport.h"

#include "ads/RewardedButton.h"
#include "platform/core/BuildSettings.h"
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
        // Time for the first ad to load, so that the first click of a test finds one ready.
        runFor(0.5);
        canvas = &platform::ui::makeCanvas(engine.activeScene(), "Canvas");
    }
    /// A button carrying a RewardedButton for `key`, enabled once the key is set (or a plain rect when
    /// `withButton` is false).
    RewardedButton& makeRewarded(bool withButton = true, const char* key = kKey) {
        platform::Transform& parent = canvas->transform();
        const platform::RectDef rect = platform::RectDef::centered({400, 200});
        // Both variants carry the same name, and click() finds the button by it.
        GameObject* object = withButton ? &platform::ui::makeButton(parent, "adbutton", rect).gameObject()
                                        : &platform::ui::makeRect(parent, "adbutton", rect).gameObject();
        // Enabling is the moment the stored key is read, so prefName has to be set while the
        // object is inactive.
        object->setActive(false);
        auto* rewarded = object->addComponent<RewardedButton>();
        rewarded->prefName = key;
        object->setActive(true);
        return *rewarded;
    }

    platform::Canvas* canvas = nullptr;
};

TEST_F(RewardedButtonTest, AKeyAboveZeroHidesTheButtonWhenEnabledAndKeepsItUnlocked) {
    // Any value above zero means unlocked, not just the 1 that the button itself stores.
    for (int stored : {1, 5}) {
        SCOPED_TRACE(stored);
        Prefs::setInt(kKey, stored);
        RewardedButton& button = makeRewarded();
        EXPECT_FALSE(button.gameObject().activeSelf());
        EXPECT_TRUE(button.isItemUnlocked);

        // With the key gone, only isItemUnlocked can hide the button when it is enabled again.
        Prefs::deleteKey(kKey);
        button.gameObject().setActive(true);
        EXPECT_FALSE(button.gameObject().activeSelf()) << "the unlocked flag alone hides it from now on";
        platform::destroy(&button.gameObject());
    }
    // A stored 0 counts as locked, the same as no key at all.
    Prefs::setInt(kKey, 0);
    RewardedButton& locked = makeRewarded();
    EXPECT_TRUE(locked.gameObject().activeSelf());
    EXPECT_FALSE(locked.isItemUnlocked);
}

TEST_F(RewardedButtonTest, WatchingTheAdToTheEndStoresTheUnlockAndUncoversTheItem) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    ASSERT_TRUE(upNow(AdKind::Rewarded));
    // The reward comes with the finish, while the ad is still open. The unlock is checked before
    // the ad is closed, so it cannot depend on the closing.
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
    // Not even a 0 may be written when no reward was earned.
    EXPECT_FALSE(Prefs::hasKey(kKey));
}

// A child presses while the next ad is still on its way: the button must show that one is coming.
TEST_F(RewardedButtonTest, WhileAnAdIsOnItsWayTheButtonIsDimmedWithDotsAndThenShowsIt) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    ASSERT_TRUE(SimulatedAds::closeShownAd()); // the preloaded ad is spent
    frames(1);
    // From here a load takes a full second, long enough to watch the waiting state.
    platform::BuildSettings::set("ads.simulated.loadDelay", 1.0);
    EXPECT_FALSE(button.isWaitingForAd());

    click("adbutton");
    EXPECT_TRUE(button.isWaitingForAd());
    EXPECT_EQ(button.itemButton()->state(), platform::SelectionState::Disabled);
    GameObject* dots = GameObject::find("adwaiting");
    ASSERT_NE(dots, nullptr);
    const auto lit = [&](int i) {
        return GameObject::find("dot" + std::to_string(i))->getComponent<platform::Image>()->color.a == 1.0f;
    };
    EXPECT_TRUE(lit(0));
    // Dot 0 is lit at the press and has passed its light on to dot 1 by 0.35 seconds.
    runFor(0.35);
    EXPECT_TRUE(lit(1)) << "the dots light up in turn";
    EXPECT_FALSE(lit(0));
    click("adbutton"); // a press while dimmed asks nothing
    // The one line comes from the press that started the wait; the press on the dimmed button adds
    // none.
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 1);

    // 0.35 and 0.7 make 1.05 seconds since the press, just past the load delay of 1.0.
    runFor(0.7);
    EXPECT_FALSE(button.isWaitingForAd());
    EXPECT_TRUE(button.itemButton()->interactable);
    EXPECT_FALSE(dots->activeSelf());
    click("adbutton");
    EXPECT_TRUE(upNow(AdKind::Rewarded));
    // One request for the ad spent at the start and one for its successor, so waiting and pressing
    // again caused no extra load.
    EXPECT_EQ(requested(AdKind::Rewarded).size(), 2u);
    SimulatedAds::closeShownAd();
}

TEST_F(RewardedButtonTest, ALoadThatFindsNoAdEndsTheWaitSoTheChildCanTryAgain) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    frames(1);
    // All three ids have to fail, because one that still filled would end the wait with an ad.
    failLoads({"reward-0", "reward-1", "reward-2"});
    click("adbutton");
    EXPECT_TRUE(button.isWaitingForAd());
    runFor(1.5); // every tier answers no fill
    EXPECT_FALSE(button.isWaitingForAd());
    EXPECT_TRUE(button.itemButton()->interactable);
    EXPECT_TRUE(button.gameObject().activeSelf());
}

// Each enabling binds the press; the binding goes again with the disabling, so a button hidden and shown
// again (the menu's ad button behind the activity panel) still asks for one ad per press.
TEST_F(RewardedButtonTest, EnabledTwiceWhileLockedStillAsksOncePerPress) {
    RewardedButton& button = makeRewarded();
    // makeRewarded() has already enabled the button once, so this makes the second enabling.
    button.gameObject().setActive(false);
    button.gameObject().setActive(true);
    ASSERT_NE(button.itemButton(), nullptr);
    EXPECT_EQ(button.itemButton()->onClick.listenerCount(), 1);

    click("adbutton");
    EXPECT_TRUE(upNow(AdKind::Rewarded));
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 0) << "one press, one ask";
    SimulatedAds::closeShownAd();
}

TEST_F(RewardedButtonTest, ARewardArrivingAfterTheButtonIsGoneIsStillStored) {
    RewardedButton& button = makeRewarded();
    click("adbutton");
    platform::destroy(&button.gameObject());
    // The frame carries out the destruction before the ad finishes, so the reward has to be stored
    // without the component.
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
    // Called directly, without an ad: the button still hides itself, but nothing is stored under
    // the empty name.
    noKey.UnlockItem("Rewarded Completed");
    EXPECT_FALSE(noKey.gameObject().activeSelf());
    EXPECT_FALSE(Prefs::hasKey(""));
}

} // namespace
