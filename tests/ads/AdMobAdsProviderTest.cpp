/*
 * Drives the AdMob provider through the AdsManager on simulated ads, then reads back log lines, ad
 * requests and the ad on screen. A test sets unit behaviour, calls startAds with a lambda that
 * edits the manager's fields, and moves the clock with runFor, since initialisation, fills and
 * re-arms arrive over time. Behaviour is set ahead of the first runFor because preloads go out
 * during it. The log and the simulated ads are static state, so tests that loop over cases reset
 * them on each pass.
 */
#include "ads/AdsTestSupport.h"

#include "platform/core/BuildSettings.h"

using ads_testing::AdsTest;
using platform::ads::AdKind;
using platform::ads::AdUnitBehaviour;
using platform::ads::LoadOutcome;
using platform::ads::SimulatedAds;
using slime::AdsManager;
using Placement = slime::AdsManager::AdmobAdPlacements;

namespace {

using AdMobAdsProviderTest = AdsTest;

void failing(const std::string& id) {
    AdUnitBehaviour b;
    b.outcome = LoadOutcome::Fail;
    SimulatedAds::setBehaviour(id, b);
}

// Serves both as the log filter and as the expected order of a full preload, so reordering the
// entries breaks the first case below.
const std::vector<std::string> kLoadLines = {"Loading rewarded ad.", "Loading banner ad.", "Loading interstitial ad.",
                                             "Loading app open ad."};

struct PreloadCase {
    Placement placement;
    AdsManager::GameBanner banner;
    std::vector<std::string> loads;
};

TEST_F(AdMobAdsProviderTest, PreloadsFollowThePlacementAfterInitialisation) {
    const PreloadCase cases[] = {
        {Placement::AllPlacements, AdsManager::GameBanner::AutoInitialize, kLoadLines},
        {Placement::AllPlacements,
         AdsManager::GameBanner::ManualInitialize,
         {"Loading rewarded ad.", "Loading interstitial ad.", "Loading app open ad."}},
        {Placement::AppOpenPlacement, AdsManager::GameBanner::AutoInitialize, {"Loading app open ad."}},
        {Placement::RewardedPlacement, AdsManager::GameBanner::AutoInitialize, {"Loading rewarded ad."}},
        {Placement::None, AdsManager::GameBanner::AutoInitialize, {}},
    };
    for (const PreloadCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement) * 10 + static_cast<int>(c.banner));
        // The cases share one fixture instance. Without these resets, load lines from the previous
        // case would still be in the log and the emptiness check after startAds would fail.
        engine.clearAll();
        platform::StaticReset::resetAll();
        platform::Log::clear();
        startAds([&](AdsManager& m) {
            m.admobAdPlacement = c.placement;
            m.gameBanner = c.banner;
        });
        EXPECT_TRUE(linesAmong(kLoadLines).empty()); // nothing before the service is up
        runFor(0.5);
        std::vector<std::string> expected = {"Google Mobile Ads Initializing.",
                                             "Google Mobile Ads initialization complete."};
        expected.insert(expected.end(), c.loads.begin(), c.loads.end());
        // The filter holds all four load lines, not just those of the case. Filtering by c.loads
        // would hide an unwanted load; this way it appears as an extra entry and fails the
        // comparison.
        std::vector<std::string> wanted = kLoadLines;
        wanted.push_back("Google Mobile Ads Initializing.");
        wanted.push_back("Google Mobile Ads initialization complete.");
        EXPECT_EQ(linesAmong(wanted), expected);
    }
}

// A failed initialisation skips the preloads but does not shut the provider off. The request is
// read with no runFor in between, so it must be issued inside the ShowInterstitial call.
TEST_F(AdMobAdsProviderTest, FailedInitialisationPreloadsNothingButLaterRequestsLoad) {
    SimulatedAds::setInitializationFails(true);
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    runFor(1);
    EXPECT_EQ(count("Google Mobile Ads initialization failed."), 1);
    EXPECT_EQ(count("Google Mobile Ads initialization complete."), 0);
    EXPECT_TRUE(SimulatedAds::requests().empty());

    ads().ShowInterstitial({}, {}, {}, "");
    EXPECT_EQ(requested(AdKind::Interstitial), (std::vector<std::string>{"inter-0"}));
}

// A failed load moves the index on and requests the next id: inter-0 fails, inter-1 fails, inter-2
// fills. A fill leaves the index alone, so the manual reload asks for inter-2 again and brings the
// total to 4.
TEST_F(AdMobAdsProviderTest, FailedLoadsWalkDownTheTierListAndTheFillingIdStays) {
    failing("inter-0");
    failing("inter-1");
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    runFor(2);
    EXPECT_EQ(requested(AdKind::Interstitial), (std::vector<std::string>{"inter-0", "inter-1", "inter-2"}));
    EXPECT_TRUE(ads().CheckInterstitialIsAvailable());

    provider()->LoadInterstitialAD();
    runFor(1);
    EXPECT_EQ(requested(AdKind::Interstitial).back(), "inter-2");
    EXPECT_EQ(requested(AdKind::Interstitial).size(), 4u);
}

// Three failing ids give exactly three requests; the index then wraps to the start and the
// provider waits instead of retrying in a loop. The wrap shows in the next request, which is for
// inter-0.
TEST_F(AdMobAdsProviderTest, WhenEveryTierFailsTheIndexReturnsToTheFirstIdAndLoadingStops) {
    for (const char* id : {"inter-0", "inter-1", "inter-2"}) {
        failing(id);
    }
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    runFor(3);
    EXPECT_EQ(requested(AdKind::Interstitial), (std::vector<std::string>{"inter-0", "inter-1", "inter-2"}));
    EXPECT_EQ(count("Loading interstitial ad."), 3);
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());

    ads().ShowInterstitial({}, {}, {}, "");
    EXPECT_EQ(requested(AdKind::Interstitial).back(), "inter-0");
}

// A load can end in an error or in an answer with neither ad nor error, and both move on to the
// next id. Rewarded goes error, empty, fill; app open goes empty, error and stops, its two ids
// used up.
TEST_F(AdMobAdsProviderTest, LoadErrorsAndEmptyAnswersWriteTheirLines) {
    AdUnitBehaviour fail;
    fail.outcome = LoadOutcome::Fail;
    fail.error = "Out of slime.";
    SimulatedAds::setBehaviour("reward-0", fail);
    AdUnitBehaviour empty;
    empty.outcome = LoadOutcome::Empty;
    SimulatedAds::setBehaviour("reward-1", empty);
    SimulatedAds::setBehaviour("open-0", empty);
    SimulatedAds::setBehaviour("open-1", fail);
    SimulatedAds::setBehaviour("banner", fail);
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    runFor(2);
    EXPECT_TRUE(platform::Log::hasLine("Rewarded ad failed to load an ad with error : Code: 3, Domain: "
                                       "platform.ads.simulated, Message: Out of slime."));
    EXPECT_EQ(count("Unexpected error: Rewarded load event fired with null ad and null error."), 1);
    // The two spaces before "null" are part of the logged text and must match it exactly.
    EXPECT_EQ(count("Unexpected error: App open ad load event fired with  null ad and null error."), 1);
    EXPECT_TRUE(platform::Log::hasLine("App open ad failed to load an ad with error : "));
    EXPECT_TRUE(platform::Log::hasLine("Banner view failed to load an ad with error : "));
    EXPECT_EQ(requested(AdKind::Rewarded), (std::vector<std::string>{"reward-0", "reward-1", "reward-2"}));
    EXPECT_EQ(requested(AdKind::AppOpen), (std::vector<std::string>{"open-0", "open-1"}));
    EXPECT_TRUE(platform::Log::hasLine("Rewarded ad loaded with response : { ResponseId: sim-"));
}

// Unlike the interstitial tiers, app open advances its index on a fill too. One preload and three
// manual loads over two ids therefore alternate 0, 1, 0, 1.
TEST_F(AdMobAdsProviderTest, AppOpenIdsRotateOnEverySuccess) {
    startAds([](AdsManager& m) {
        m.admobAdPlacement = Placement::AppOpenPlacement;
        m.isSceneSwitchedForAppOpen = true; // no first-open show in the way
    });
    runFor(0.5);
    for (int i = 0; i < 3; ++i) {
        provider()->LoadAppOpenAD();
        // Lets the load be answered before the next pass; a call made while one is pending would
        // start nothing.
        runFor(0.5);
    }
    EXPECT_EQ(requested(AdKind::AppOpen), (std::vector<std::string>{"open-0", "open-1", "open-0", "open-1"}));
}

// An app-open ad that arrives before the scene move is shown straight from its load, with no focus
// change needed. The close reloads, and asks for open-1 because the fill of open-0 rotated the
// index.
TEST_F(AdMobAdsProviderTest, FirstAppOpenAdLoadedBeforeTheMoveShowsAtOnceAndOnlyOnce) {
    startAds([](AdsManager& m) {
        m.admobAdPlacement = Placement::AppOpenPlacement;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
    });
    runFor(1);
    EXPECT_TRUE(upNow(AdKind::AppOpen));
    EXPECT_EQ(count("Showing App Open AD"), 1);
    EXPECT_TRUE(platform::Log::hasEvent("ad app-open shown open-0"));

    ASSERT_TRUE(SimulatedAds::closeShownAd());
    runFor(1); // the close reloads at once; that ad is held, not shown
    EXPECT_EQ(count("App open ad full screen content closed."), 1);
    EXPECT_EQ(requested(AdKind::AppOpen), (std::vector<std::string>{"open-0", "open-1"}));
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    EXPECT_EQ(count("Showing App Open AD"), 1);
    runFor(1.5);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), 1);
}

// The reverse order: the move comes at 1 s and the fill of open-0 takes 2 s, so the ad arrives
// after the move and is held. Both are done by 3 s.
TEST_F(AdMobAdsProviderTest, AppOpenAdLoadedAfterTheMoveWaitsForThePlayersReturn) {
    platform::BuildSettings::set("ads.simulated.unit.open-0.loadDelay", 2.0);
    startAds([](AdsManager& m) {
        m.admobAdPlacement = Placement::AppOpenPlacement;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 1;
    });
    runFor(3);
    EXPECT_TRUE(ads().isSceneSwitchedForAppOpen);
    EXPECT_TRUE(platform::Log::hasEvent("ad app-open loaded open-0"));
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());

    // Checking after each half pins the show to regaining focus, not losing it.
    focus(false);
    frames(1);
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    focus(true);
    frames(1);
    EXPECT_TRUE(upNow(AdKind::AppOpen));
}

// The close reports through the first callback and starts a delay, after which rewarded and
// interstitial are each reloaded once. Nothing has happened after 0.9 s; after 1.1 s the re-arm is
// done.
TEST_F(AdMobAdsProviderTest, ClosedInterstitialReportsShownAndReArmsAboutOneSecondLater) {
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    runFor(1);
    SimulatedAds::closeShownAd(); // the first-open app-open ad
    // Closing the first-open ad sets off a reload and an arming of its own. They must be over
    // before the counts below are taken, or they would be credited to the interstitial.
    runFor(3);
    const size_t rewardedBefore = requested(AdKind::Rewarded).size();
    const size_t interstitialBefore = requested(AdKind::Interstitial).size();
    const int armsBefore = count("MY LOG: Activating App Open Check");

    std::vector<std::string> statuses;
    ads().ShowInterstitial([&](const std::string& s) { statuses.push_back("complete " + s); },
                           [&](const std::string& s) { statuses.push_back("skipped " + s); },
                           [&](const std::string& s) { statuses.push_back("failed " + s); }, "");
    EXPECT_TRUE(upNow(AdKind::Interstitial));
    EXPECT_EQ(count("Showing Interstitial AD"), 1);
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    frames(1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"complete Interstitial Shown"}));
    EXPECT_EQ(count("Interstitial ad full screen content closed."), 1);

    runFor(0.9);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), armsBefore);
    runFor(0.2);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), armsBefore + 1);
    EXPECT_EQ(requested(AdKind::Rewarded).size(), rewardedBefore + 1);
    EXPECT_EQ(requested(AdKind::Interstitial).size(), interstitialBefore + 1);
    EXPECT_EQ(statuses.size(), 1u);
}

// An ad that loads but cannot open reports through the third callback and ends there. After one
// manual load, a final count of 1 rules out a reload; the 2 s wait outlasts the one-second delay
// of a normal close.
TEST_F(AdMobAdsProviderTest, InterstitialThatFailsToOpenReportsFailureAndDoesNotReload) {
    AdUnitBehaviour broken;
    broken.failToOpen = true;
    broken.openError = "Slime on the lens.";
    SimulatedAds::setBehaviour("inter-0", broken);
    startAds();
    provider()->LoadInterstitialAD();
    runFor(1);
    std::vector<std::string> statuses;
    ads().ShowInterstitial(
        {}, {}, [&](const std::string& s) { statuses.push_back(s); }, "");
    runFor(2);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Interstitial Failed To Show"}));
    EXPECT_TRUE(platform::Log::hasLine("Interstitial ad failed to open full screen content with error : "));
    EXPECT_TRUE(platform::Log::hasLine("Slime on the lens."));
    EXPECT_EQ(requested(AdKind::Interstitial).size(), 1u);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), 0);
}

// The reward is reported once earned, while the ad is still on screen, and the two-second delay
// runs from that moment, not from the close: nothing at 1.9 s, armed at 2.1 s.
TEST_F(AdMobAdsProviderTest, EarnedRewardReportsCompletedAndReArmsTwoSecondsLater) {
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::RewardedPlacement; });
    runFor(1);
    std::vector<std::string> statuses;
    ads().ShowRewardAd([&](const std::string& s) { statuses.push_back(s); }, {}, {}, "");
    ASSERT_TRUE(upNow(AdKind::Rewarded));
    ASSERT_TRUE(SimulatedAds::finishShownAd());
    frames(1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Rewarded Completed"}));

    runFor(1.9);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), 0);
    runFor(0.2);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), 1);
    // The re-arm reloads while the watched ad is still up: it is let go, not destroyed, and says so.
    EXPECT_EQ(count("Releasing rewarded ad; it is on the screen until it closes."), 1);
    EXPECT_EQ(count("Destroying rewarded ad."), 0);
    // The second after the close gives the reloaded ad time to arrive; with its load still pending
    // there would be no held ad to destroy.
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    runFor(1);
    provider()->LoadRewardedAD(); // the reloaded ad, held and not shown, is destroyed
    EXPECT_EQ(count("Destroying rewarded ad."), 1);
}

// Closing without finishShownAd means that no reward was earned. The 3 s wait is longer than the
// two-second re-arm delay, so an arming would have shown up in the log.
TEST_F(AdMobAdsProviderTest, RewardedAdClosedEarlyCallsNobodyAndReArmsNothing) {
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::RewardedPlacement; });
    runFor(1);
    bool called = false;
    ads().ShowRewardAd([&](const std::string&) { called = true; }, {}, {}, "");
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    runFor(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(count("Rewarded ad full screen content closed."), 1);
    EXPECT_EQ(count("MY LOG: Activating App Open Check"), 0);
}

// False means that nothing was shown, although the call does start a load. The fill is then held:
// it neither opens the ad nor calls back for the earlier press, so the caller has to ask again.
TEST_F(AdMobAdsProviderTest, RewardedShowWithNothingLoadedStartsALoadAndReportsFalse) {
    startAds();
    bool called = false;
    EXPECT_FALSE(provider()->ShowRewardedAd([&](const std::string&) { called = true; }, {}, {}));
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 1);
    EXPECT_EQ(requested(AdKind::Rewarded), (std::vector<std::string>{"reward-0"}));
    runFor(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
}

// After a rewarded ad the player comes back to the app with an app-open ad ready: only a placement that
// re-arms app-open ads may show it.
TEST_F(AdMobAdsProviderTest, ReturningAfterARewardedAdShowsAnAppOpenAdOnlyOutsideRewardedPlacement) {
    for (const Placement placement : {Placement::RewardedPlacement, Placement::AllPlacements}) {
        SCOPED_TRACE(static_cast<int>(placement));
        engine.clearAll();
        platform::StaticReset::resetAll();
        platform::Log::clear();
        startAds([&](AdsManager& m) {
            m.admobAdPlacement = placement;
            m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
            m.splashSceneSwitchTime = 0;
        });
        runFor(1);
        // RewardedPlacement preloads no app-open ad, so both kinds are loaded by hand; otherwise a
        // missing ad could explain why none is shown. The move at time 0 is over, so the app-open
        // ad is held.
        provider()->LoadRewardedAD();
        provider()->LoadAppOpenAD();
        runFor(1);
        ASSERT_FALSE(SimulatedAds::shownFullScreenAd());
        const int shownBefore = count("Showing App Open AD");

        ads().ShowRewardAd({}, {}, {}, "");
        ASSERT_TRUE(upNow(AdKind::Rewarded));
        SimulatedAds::finishShownAd();
        frames(1);
        SimulatedAds::closeShownAd(); // gives the focus back, too soon for the re-arm
        // Outlasts the two-second re-arm delay. The focus regained with the close came before the
        // re-arm and shows nothing, so the test leaves and returns once more to give the placement
        // its chance to decide.
        runFor(3);
        EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
        focus(false);
        focus(true);
        frames(1);
        EXPECT_EQ(upNow(AdKind::AppOpen), placement == Placement::AllPlacements);
        EXPECT_EQ(count("Showing App Open AD") - shownBefore, placement == Placement::AllPlacements ? 1 : 0);
    }
}

// The configuration is checked per request, so the sequence mixes preloads, reloads after closes
// and explicit shows to catch a path that skips it.
TEST_F(AdMobAdsProviderTest, EveryRequestIsChildDirectedAndRatedG) {
    startAds([](AdsManager& m) {
        m.admobAdPlacement = Placement::AllPlacements;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 1;
    });
    runFor(1);
    SimulatedAds::closeShownAd();
    runFor(3);
    ads().ShowInterstitial({}, {}, {}, "");
    SimulatedAds::closeShownAd();
    runFor(2);
    ads().ShowRewardAd({}, {}, {}, "");
    SimulatedAds::finishShownAd();
    SimulatedAds::closeShownAd();
    ads().ShowBannerAtTop();
    runFor(3);

    const auto& requests = SimulatedAds::requests();
    // Keeps the loop below from passing on an empty list or on a sequence that stopped early.
    ASSERT_GE(requests.size(), 10u);
    for (const auto& r : requests) {
        SCOPED_TRACE(r.adUnitId);
        EXPECT_EQ(r.configuration.tagForChildDirectedTreatment, platform::ads::TagForChildDirectedTreatment::True);
        EXPECT_EQ(r.configuration.maxAdContentRating, platform::ads::MaxAdContentRating::G);
    }
    EXPECT_TRUE(platform::ads::MobileAds::iOSAppPauseOnBackground());
    EXPECT_TRUE(platform::ads::MobileAds::raiseAdEventsOnMainThread());
}

// Turning the flag off gives Unspecified, not an explicit False. No runFor precedes the check, so
// the settings must be in place before the clock moves.
TEST_F(AdMobAdsProviderTest, ABuildMayTurnTheChildrenSettingsOff) {
    startAds([](AdsManager& m) {
        m.childDirectedTreatment = false;
        m.maxAdContentRating = platform::ads::MaxAdContentRating::PG;
    });
    provider()->LoadInterstitialAD();
    const auto& r = SimulatedAds::requests().at(0);
    EXPECT_EQ(r.configuration.tagForChildDirectedTreatment, platform::ads::TagForChildDirectedTreatment::Unspecified);
    EXPECT_EQ(r.configuration.maxAdContentRating, platform::ads::MaxAdContentRating::PG);
}

TEST_F(AdMobAdsProviderTest, ALoadAskedForWhileOneIsOnItsWayStartsNothingAndItsFillIsHeld) {
    struct Kind {
        AdKind kind;
        void (slime::IAdsProvider::*load)();
        const char* loading;
        const char* stillLoading;
    };
    const Kind kinds[] = {
        {AdKind::Interstitial, &slime::IAdsProvider::LoadInterstitialAD, "Loading interstitial ad.",
         "Interstitial ad is still loading."},
        {AdKind::Rewarded, &slime::IAdsProvider::LoadRewardedAD, "Loading rewarded ad.",
         "Rewarded ad is still loading."},
        {AdKind::AppOpen, &slime::IAdsProvider::LoadAppOpenAD, "Loading app open ad.", "App open ad is still loading."},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.loading);
        engine.clearAll();
        platform::StaticReset::resetAll();
        platform::Log::clear();
        // Keeps the request pending across both calls: the first load starts at 0.2 s, the second
        // call comes at 0.4 s, the fill at 0.7 s and the check at 0.9 s. A restarted load would
        // show as two requests.
        platform::BuildSettings::set("ads.simulated.loadDelay", 0.5);
        startAds([](AdsManager& m) {
            m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
            m.splashSceneSwitchTime = 0;
        });
        runFor(0.2); // the move has run: a filled app-open ad is held, not shown
        (provider()->*k.load)();
        runFor(0.2);
        (provider()->*k.load)();
        runFor(0.5);
        EXPECT_EQ(requested(k.kind).size(), 1u);
        EXPECT_EQ(count(k.loading), 1);
        EXPECT_EQ(count(k.stillLoading), 1);
        EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
        (provider()->*k.load)(); // answered: a new load replaces the held ad
        EXPECT_EQ(requested(k.kind).size(), 2u);
    }
}

// An impatient child: the fill takes 1 s and the presses come every 0.6 s. Each press used to start a
// load that threw the one on its way away, so no ad ever came.
TEST_F(AdMobAdsProviderTest, PressesFasterThanALoadStillGetTheAd) {
    platform::BuildSettings::set("ads.simulated.loadDelay", 1.0);
    startAds();
    int presses = 0;
    // Presses fall at 0, 0.6 and 1.2 s and the fill comes at 1 s, so two presses log the not-ready
    // line and the third shows the ad. The limit of 5 ends the loop if no ad arrives.
    while (presses < 5 && !upNow(AdKind::Rewarded)) {
        provider()->ShowRewardedAd({}, {}, {});
        ++presses;
        runFor(0.6);
    }
    EXPECT_TRUE(upNow(AdKind::Rewarded));
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(requested(AdKind::Rewarded), (std::vector<std::string>{"reward-0"}));
    EXPECT_EQ(count("Rewarded ad is not ready yet."), 2);
}

// The ad on screen and the held ad are separate: replacing the held one must leave the shown ad's
// reward and close handlers working, and the reward reaches the original callback once.
TEST_F(AdMobAdsProviderTest, ARewardedAdOnScreenStillPaysWhenAReloadReplacesIt) {
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::RewardedPlacement; });
    runFor(1);
    std::vector<std::string> statuses;
    ads().ShowRewardAd([&](const std::string& s) { statuses.push_back(s); }, {}, {}, "");
    provider()->LoadRewardedAD(); // as a re-arm from an earlier interstitial would
    runFor(1);
    ASSERT_TRUE(SimulatedAds::finishShownAd());
    ASSERT_TRUE(SimulatedAds::closeShownAd());
    frames(1);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Rewarded Completed"}));
    EXPECT_EQ(count("Rewarded ad full screen content closed."), 1);
    EXPECT_TRUE(ads().CheckRewardIsAvailable()); // the replacement
}

// With no id to pick, the show must stop at its log line before a request is made.
TEST_F(AdMobAdsProviderTest, AnEmptyTierListLogsOneLineAndLoadsNothing) {
    startAds([](AdsManager& m) { m.admobInterstitialID.clear(); });
    ads().ShowInterstitial({}, {}, {}, "");
    EXPECT_EQ(count("AdMobAdsProvider : the interstitial ad unit id list is empty; nothing is loaded"), 1);
    EXPECT_TRUE(requested(AdKind::Interstitial).empty());
}

// A show with no banner held answers false. No LoadBannerAD call is made here, yet a banner is
// held a second later and the same show then answers true. DestroyBanner clears the hold and the
// screen.
TEST_F(AdMobAdsProviderTest, BannerShowsWhenHeldAndReportsItsLoad) {
    startAds();
    EXPECT_FALSE(provider()->ShowBannerAd({}, {}, {}));
    EXPECT_FALSE(provider()->CheckBannerIsAvailable());
    runFor(1);
    EXPECT_TRUE(provider()->CheckBannerIsAvailable());
    EXPECT_TRUE(platform::Log::hasLine("Banner view loaded an ad with response : "));
    EXPECT_EQ(count("Banner view recorded an impression."), 1);
    EXPECT_EQ(count("Banner view paid 1000 USD."), 1);
    EXPECT_TRUE(provider()->ShowBannerAd({}, {}, {}));
    EXPECT_EQ(count("Showing banner Ad now ...."), 1);
    provider()->DestroyBanner();
    EXPECT_FALSE(provider()->CheckBannerIsAvailable());
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
}

// The object goes away before the clock moves, with initialisation still pending. Its answer must
// not reach the destroyed provider, so neither the completion line nor a first-open ad appears.
TEST_F(AdMobAdsProviderTest, AProviderGoneBeforeItsLoadsAnswerHearsNothing) {
    startAds([](AdsManager& m) { m.admobAdPlacement = Placement::AllPlacements; });
    platform::destroy(&ads().gameObject());
    runFor(1);
    EXPECT_EQ(count("Google Mobile Ads initialization complete."), 0);
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
}

} // namespace
