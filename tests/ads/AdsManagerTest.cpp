/*
 * Checks the ads facade from the outside: a single instance survives scene loads, advertising
 * starts only with an account and, in consent mode, after a yes, and the timed move to scene 1
 * works with or without ads. Each test sets up the facade through startAds, advances simulated
 * time or focus, and then reads the log, the provider pointer and the simulated network's lists.
 * The later tests cover when full-screen ads are held back: the minimum gap between them, and
 * returns from pages the game itself opened.
 */
#include "ads/AdsTestSupport.h"

#include "platform/core/SceneManager.h"
#include "platform/core/StaticReset.h"
#include "platform/device/SentOut.h"
#include "platform/device/Url.h"

using ads_testing::AdsTest;
using platform::ads::AdKind;
using platform::ads::SimulatedAds;
using slime::AdsManager;

namespace {

using AdsManagerTest = AdsTest;

TEST_F(AdsManagerTest, SecondFacadeDestroysItsOwnObjectAndTheFirstKeepsItsProvider) {
    startAds([](AdsManager& m) { m.admobBannerID = "first"; });
    AdsManager* first = AdsManager::Instance.get();
    // Both pointers are noted before the reload, so the comparisons below show that the same
    // objects lived on and were not replaced by equal ones.
    slime::IAdsProvider* firstProvider = provider();
    ASSERT_NE(firstProvider, nullptr);

    engine.requestSceneLoad(0); // the second facade is built like the first, with banner id "banner"
    // Two frames cover the scene load and the removal of the second facade's object.
    frames(2);

    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(provider(), firstProvider);
    EXPECT_EQ(first->admobBannerID, "first");
    EXPECT_EQ(engine.findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<slime::AdMobAdsProvider>().size(), 1u);
    // A single line means the second facade went away without starting a provider of its own.
    EXPECT_EQ(count("Google Mobile Ads Initializing."), 1);
}

// Without an account no ad may appear in the whole run: the provider would have preloaded, shown the
// first-open app-open ad and put the banner up by itself. The move to the menu still runs.
TEST_F(AdsManagerTest, WithoutAnAccountNoAdIsAskedForOrShownAndTheGameMovesOn) {
    startAds([](AdsManager& m) {
        m.accountName = AdsManager::Account::None;
        m.admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 1;
    });
    EXPECT_EQ(count("No Account Selected!"), 1);
    runFor(2);
    EXPECT_EQ(provider(), nullptr);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);

    bool called = false;
    // The same function is passed for every callback, so the flag would show if even one of them
    // ran.
    auto mark = [&](const std::string&) { called = true; };
    ads().ShowInterstitial(mark, mark, mark, "");
    ads().ShowBanner(mark, mark, mark);
    ads().ShowRewardAd(mark, mark, mark, "");
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    EXPECT_FALSE(ads().CheckRewardIsAvailable());
    EXPECT_FALSE(ads().IsRewardedAdLoading());
    // Leaving and coming back is what brings up an app open ad in other tests, so it is tried here
    // too.
    focus(false);
    focus(true);
    ads().InitializeAds();
    runFor(1);

    // One line was already there from the start; the calls since then add five more.
    EXPECT_EQ(count("No Account Selected!"), 6);
    // Advertising counts as started even when the missing account left it without a provider, so
    // the explicit InitializeAds call reports a second start and does not try again.
    EXPECT_EQ(count("AdsManager : advertising has already started"), 1);
    EXPECT_FALSE(called);
    EXPECT_TRUE(SimulatedAds::requests().empty());
    EXPECT_FALSE(platform::Log::hasEvent("ad initialize"));
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
}

// Without an account no ad is ever asked for, but the child who answered the dialog still reaches the menu.
TEST_F(AdsManagerTest, ConsentWithoutAnAccountStartsNoAdvertisingButStillMovesOn) {
    startAds([](AdsManager& m) {
        m.accountName = AdsManager::Account::None;
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 1;
        // The dialog template is a function that builds its object in the given scene. A bare
        // object is enough here because the test answers through OnConsentUser directly.
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    ASSERT_NE(platform::GameObject::find("ConsentDialog"), nullptr);
    EXPECT_EQ(provider(), nullptr);

    ads().OnConsentUser(true, 7);
    runFor(2);

    EXPECT_EQ(count("No Account Selected!"), 1);
    EXPECT_EQ(provider(), nullptr);
    // The age is stored although no advertising starts.
    EXPECT_EQ(ads().GetUserCurrentAge(), 7);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    EXPECT_TRUE(SimulatedAds::requests().empty());
}

TEST_F(AdsManagerTest, ConsentWithAnAccountStoresTheAgeAndStartsOnce) {
    startAds([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    // A refusal starts nothing, and it does not block a later yes.
    ads().OnConsentUser(false, 9);
    EXPECT_EQ(provider(), nullptr);

    ads().OnConsentUser(true, 9);
    ads().OnConsentUser(true, 11); // a second start keeps the first provider
    frames(1);

    // The second yes still updates the age from 9 to 11; only the start itself is refused, as the
    // two counts below show.
    EXPECT_EQ(ads().GetUserCurrentAge(), 11);
    EXPECT_EQ(engine.findObjectsOfType<slime::AdMobAdsProvider>().size(), 1u);
    EXPECT_EQ(count("Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(count("AdsManager : advertising has already started"), 1);
}

TEST_F(AdsManagerTest, ConsentModeWithoutADialogTemplateLogsOneErrorAndWaits) {
    startAds([](AdsManager& m) { m.userConsent = AdsManager::UserConsent::ShowConsent; });
    // The extra second shows that the error is not repeated each frame and that the facade does
    // not give up waiting and start without consent.
    runFor(1);
    EXPECT_EQ(count("AdsManager : consentDialogue is not set; no consent dialog is shown"), 1);
    EXPECT_EQ(provider(), nullptr);
}

TEST_F(AdsManagerTest, CallsBeforeAProviderExistsAreHarmless) {
    startAds([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    bool called = false;
    auto mark = [&](const std::string&) { called = true; };
    ads().ShowInterstitial(mark, mark, mark, "");
    ads().ShowRewardAd(mark, mark, mark, "");
    ads().ShowBanner(mark, mark, mark);
    ads().HideBanner();
    ads().ShowHideBanner();
    // The placement is recorded even with no provider to act on it, as the check for Top below
    // shows.
    ads().ShowBannerAtTop();
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    EXPECT_FALSE(ads().CheckRewardIsAvailable());
    runFor(1);

    EXPECT_FALSE(called);
    EXPECT_EQ(ads().bannerPlacement, AdsManager::BannerPlacement::Top);
    EXPECT_TRUE(SimulatedAds::requests().empty());
    // Waiting for consent is silent, unlike a build without an account, where such calls log "No
    // Account Selected!".
    EXPECT_TRUE(lines().empty());
}

TEST_F(AdsManagerTest, TimedMoveLoadsTheMenuAfterTheSwitchDelay) {
    startAds([](AdsManager& m) {
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 6;
    });
    // The two waits bracket the 6 s delay: 5.9 s is still too early and 6.1 s is past it.
    runFor(5.9);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    EXPECT_FALSE(ads().isSceneSwitchedForAppOpen);
    runFor(0.2);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    // The flag is set together with the move and stays false until then.
    EXPECT_TRUE(ads().isSceneSwitchedForAppOpen);
    EXPECT_NE(provider(), nullptr); // survived the load with the facade
}

TEST_F(AdsManagerTest, SingleSceneBuildMarksTheMoveWithoutLoading) {
    startAds(
        [](AdsManager& m) {
            m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
            m.splashSceneSwitchTime = 2;
        },
        1);
    runFor(2.1);
    EXPECT_TRUE(ads().isSceneSwitchedForAppOpen);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    // A search that ends at end() means no error line was written.
    EXPECT_EQ(platform::Log::lines().end(),
              std::find_if(platform::Log::lines().begin(), platform::Log::lines().end(),
                           [](const platform::LogLine& l) { return l.kind == platform::LogKind::Error; }));
}

TEST_F(AdsManagerTest, DisabledMoveNeverLoadsTheMenu) {
    // Only the delay is set and the switch keeps its default, so a delay alone must not cause a
    // move, even after 8 s.
    startAds([](AdsManager& m) { m.splashSceneSwitchTime = 1; });
    runFor(8);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    EXPECT_FALSE(ads().isSceneSwitchedForAppOpen);
}

TEST_F(AdsManagerTest, BannerAtTopReplacesTheBottomBanner) {
    startAds([](AdsManager& m) { m.admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements; });
    runFor(1);
    ASSERT_EQ(SimulatedAds::shownBanners().size(), 1u);
    EXPECT_EQ(SimulatedAds::shownBanners()[0].position, platform::ads::AdPosition::Bottom);
    // Clearing here makes the indexes below start at the first line written by ShowBannerAtTop.
    platform::Log::clear();

    ads().ShowBannerAtTop();
    // The old banner is gone before any frame runs, while the new one needs time to load, so for a
    // moment no banner is shown.
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
    runFor(1);

    // The order matters: the old banner is destroyed before the new one is requested, so two
    // banners are never up together.
    EXPECT_EQ(lines().at(0), "Destroy Banner");
    EXPECT_EQ(lines().at(1), "Banner is destroyed");
    EXPECT_EQ(lines().at(2), "AdsManager : Loading Banner Ad... AdsManager (AdMobAdsProvider)");
    EXPECT_EQ(lines().at(3), "Banner Ad is not loaded now loading...");
    EXPECT_EQ(lines().at(4), "Loading banner ad.");
    ASSERT_EQ(SimulatedAds::shownBanners().size(), 1u);
    EXPECT_EQ(SimulatedAds::shownBanners()[0].position, platform::ads::AdPosition::Top);
    EXPECT_EQ(SimulatedAds::shownBanners()[0].size, platform::ads::AdSize::banner());
}

TEST_F(AdsManagerTest, BannerAtTopWithoutAnAccountStillMovesThePlacement) {
    startAds([](AdsManager& m) { m.accountName = AdsManager::Account::None; });
    platform::Log::clear();
    ads().ShowBannerAtTop();
    // The line from the start was cleared, so both of these come from the one ShowBannerAtTop
    // call.
    EXPECT_EQ(count("No Account Selected!"), 2);
    EXPECT_EQ(ads().bannerPlacement, AdsManager::BannerPlacement::Top);
}

TEST_F(AdsManagerTest, HideAndShowAgainKeepTheSameBanner) {
    startAds();
    // Empty callbacks are allowed; other tests pass them as well when they do not care about the
    // outcome.
    ads().ShowBanner({}, {}, {});
    runFor(1);
    ASSERT_EQ(SimulatedAds::shownBanners().size(), 1u);
    ads().HideBanner();
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
    ads().ShowHideBanner();
    EXPECT_EQ(SimulatedAds::shownBanners().size(), 1u);
    // Hiding keeps the loaded banner, so showing it again costs no second request.
    EXPECT_EQ(requested(AdKind::Banner).size(), 1u);
}

} // namespace

namespace {

using AdsManagerRules = ads_testing::AdsTest;

// The child has just closed a rewarded ad; `after` seconds later a loader asks for an interstitial.
struct CapCase {
    // Minimum gap in seconds; 0 switches the cap off.
    float cap;
    double after;
    // Whether the interstitial is expected to be available and to open.
    bool asked;
};

TEST_F(AdsManagerRules, NoInterstitialIsAskedForInsideTheCapAfterAFullScreenAd) {
    // The 10 s cap is tested half a second to either side, at 9.5 and 10.5. The last case shows
    // that with no cap 0.1 s is enough.
    const CapCase cases[] = {{60, 30, false}, {60, 60.5, true}, {10, 9.5, false}, {10, 10.5, true}, {0, 0.1, true}};
    for (const CapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.cap) + " s cap, asked after " + std::to_string(c.after) + " s");
        // The facade survives scene loads, so the engine and the static state are wiped for each
        // case; otherwise the first facade, with its own cap, would remain the instance.
        engine.clearAll();
        platform::StaticReset::resetAll();
        platform::Log::clear();
        startAds([&](AdsManager& m) { m.minSecondsBetweenInterstitials = c.cap; });
        provider()->LoadRewardedAD();
        // The interstitial is loaded before the rewarded ad is shown, so when it is later reported
        // as unavailable the cap is the reason and not an empty slot.
        provider()->LoadInterstitialAD();
        runFor(1);
        ads().ShowRewardAd({}, {}, {}, "");
        ASSERT_TRUE(upNow(AdKind::Rewarded));
        // With a cap the answer is no while the rewarded ad is still up; with a cap of 0 the
        // loaded interstitial counts as available even then.
        EXPECT_EQ(ads().CheckInterstitialIsAvailable(), c.cap == 0) << "nor while a full-screen ad is up";
        ASSERT_TRUE(SimulatedAds::closeShownAd());
        frames(1);
        runFor(c.after);

        bool called = false;
        auto mark = [&](const std::string&) { called = true; };
        EXPECT_EQ(ads().CheckInterstitialIsAvailable(), c.asked);
        ads().ShowInterstitial(mark, mark, mark, "");
        EXPECT_EQ(upNow(AdKind::Interstitial), c.asked);
        EXPECT_FALSE(called);
        // The log was not cleared since the check made while the rewarded ad was up. That check
        // already wrote the line in every case with a cap, so it is present even when the later
        // request succeeds, as with 60 s asked after 60.5 s.
        EXPECT_EQ(platform::Log::hasLine("no interstitial is asked for"), !c.asked || c.cap > 0);
    }
}

TEST_F(AdsManagerRules, InsideTheCapNothingIsLoadedAndAnAdThatFailedToOpenStartsNoCap) {
    platform::ads::AdUnitBehaviour broken;
    // The rewarded ad loads normally and fails only when it is to be opened.
    broken.failToOpen = true;
    SimulatedAds::setBehaviour("reward-0", broken);
    startAds([](AdsManager& m) { m.minSecondsBetweenInterstitials = 60; });
    provider()->LoadRewardedAD();
    runFor(1);
    ads().ShowRewardAd({}, {}, {}, "");
    runFor(1);
    ASSERT_TRUE(platform::Log::hasLine("Rewarded ad failed to open full screen content"));
    // Nothing is held yet, so this call only sends a request. No 60 s have passed, which shows
    // that the failed rewarded ad did not start the cap.
    ads().ShowInterstitial({}, {}, {}, "");
    EXPECT_EQ(requested(AdKind::Interstitial).size(), 1u) << "an ad never seen does not count";
    runFor(1);
    // The ad has loaded by now and opens; being really shown, it is the one that starts the cap.
    ads().ShowInterstitial({}, {}, {}, "");
    ASSERT_TRUE(upNow(AdKind::Interstitial));
    // Set only now, after the first interstitial has loaded, so that it affects just the reload
    // that follows the close.
    failLoads({"inter-0", "inter-1", "inter-2"});
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    runFor(2); // the re-arm 1 s after the close finds no fill on any tier: nothing is held
    ASSERT_FALSE(provider()->CheckInterstitialIsAvailable());
    // The failed reload has added requests of its own, so the test compares with this count
    // instead of a fixed number.
    const size_t before = requested(AdKind::Interstitial).size();
    platform::Log::clear();

    ads().ShowInterstitial({}, {}, {}, "");
    EXPECT_EQ(requested(AdKind::Interstitial).size(), before) << "not ready, yet no load goes out inside the cap";
    EXPECT_TRUE(
        platform::Log::hasLine("s since the last full-screen ad, less than 60 s; no interstitial is asked for"));
}

// The game sent the player to a page (the privacy policy): coming back is not a return the game greets.
TEST_F(AdsManagerRules, ReturningFromAPageTheGameOpenedShowsNoAppOpenAdButTheNextReturnDoes) {
    startAds([](AdsManager& m) {
        m.admobAdPlacement = AdsManager::AdmobAdPlacements::AppOpenPlacement;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 0;
    });
    runFor(1); // loaded after the move: held for the player's next return
    ASSERT_FALSE(SimulatedAds::shownFullScreenAd());

    ASSERT_TRUE(platform::openUrl("https://example.com/privacy"));
    // Leaving and returning uses up the mark that openUrl left. The frame after it is needed
    // because focus changes take effect in the next frame.
    focus(false);
    focus(true);
    frames(1);
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    EXPECT_EQ(count("AdsManager : back from a page the game opened; no app open ad"), 1);

    // No page was opened before this departure, so the ad that was held back now appears.
    focus(false);
    focus(true);
    frames(1);
    EXPECT_TRUE(upNow(AdKind::AppOpen));
}

TEST_F(AdsManagerRules, APageOpenedBeforeAdvertisingStartedSilencesOnlyItsOwnReturn) {
    startAds([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
        m.admobAdPlacement = AdsManager::AdmobAdPlacements::AppOpenPlacement;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 0;
    });
    ASSERT_TRUE(platform::openUrl("https://example.com/terms"));
    focus(false);
    focus(true);
    frames(1);
    // The return clears the mark even though no advertising runs yet. If it stayed set, the first
    // ordinary return after consent would be silenced by mistake.
    EXPECT_FALSE(platform::isSentOut());
    ads().OnConsentUser(true, 8);
    runFor(1);
    ASSERT_FALSE(SimulatedAds::shownFullScreenAd());

    focus(false);
    focus(true);
    frames(1);
    EXPECT_TRUE(upNow(AdKind::AppOpen));
}

} // namespace
