#include "ads/AdsTestSupport.h"

#include "platform/core/SceneManager.h"

using ads_testing::AdsTest;
using platform::ads::AdKind;
using platform::ads::SimulatedAds;
using slime::AdsManager;

namespace {

using AdsManagerTest = AdsTest;

TEST_F(AdsManagerTest, SecondFacadeDestroysItsOwnObjectAndTheFirstKeepsItsProvider) {
    startAds([](AdsManager& m) { m.admobBannerID = "first"; });
    AdsManager* first = AdsManager::Instance.get();
    slime::IAdsProvider* firstProvider = provider();
    ASSERT_NE(firstProvider, nullptr);

    engine.requestSceneLoad(0); // the second facade is built like the first, with banner id "banner"
    frames(2);

    EXPECT_EQ(AdsManager::Instance.get(), first);
    EXPECT_EQ(provider(), firstProvider);
    EXPECT_EQ(first->admobBannerID, "first");
    EXPECT_EQ(engine.findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<slime::AdMobAdsProvider>().size(), 1u);
    EXPECT_EQ(count("Google Mobile Ads Initializing."), 1);
}

TEST_F(AdsManagerTest, WithoutAnAccountTheProviderStartsButEveryOperationIsBlocked) {
    startAds([](AdsManager& m) {
        m.accountName = AdsManager::Account::None;
        m.admobAdPlacement = AdsManager::AdmobAdPlacements::AllPlacements;
    });
    runFor(1);
    ASSERT_NE(provider(), nullptr);
    EXPECT_EQ(requested(AdKind::Interstitial), (std::vector<std::string>{"inter-0"}));
    EXPECT_TRUE(provider()->CheckInterstitialIsAvailable());
    const size_t requestsBefore = SimulatedAds::requests().size();

    bool called = false;
    auto mark = [&](const std::string&) { called = true; };
    ads().ShowInterstitial(mark, mark, mark, "");
    ads().ShowBanner(mark, mark, mark);
    ads().ShowRewardAd(mark, mark, mark, "");
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    EXPECT_FALSE(ads().CheckRewardIsAvailable());
    runFor(1);

    EXPECT_EQ(count("No Account Selected!"), 5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(upNow(AdKind::Interstitial));
    EXPECT_FALSE(upNow(AdKind::Rewarded));
    EXPECT_EQ(SimulatedAds::requests().size(), requestsBefore);
    EXPECT_EQ(count("AdsManager : Loading Banner Ad... AdsManager (AdMobAdsProvider)"), 0);
}

TEST_F(AdsManagerTest, ConsentWithoutAnAccountNeverStartsAdvertisingNorTheMove) {
    startAds([](AdsManager& m) {
        m.accountName = AdsManager::Account::None;
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 1;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    ASSERT_NE(platform::GameObject::find("ConsentDialog"), nullptr);
    EXPECT_EQ(provider(), nullptr);

    ads().OnConsentUser(true, 7);
    runFor(2);

    EXPECT_EQ(count("No Account Selected!"), 1);
    EXPECT_EQ(provider(), nullptr);
    EXPECT_EQ(ads().GetUserCurrentAge(), 0);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    EXPECT_FALSE(ads().isSceneSwitchedForAppOpen);
    EXPECT_TRUE(SimulatedAds::requests().empty());
}

TEST_F(AdsManagerTest, ConsentWithAnAccountStoresTheAgeAndStartsOnce) {
    startAds([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    ads().OnConsentUser(false, 9);
    EXPECT_EQ(provider(), nullptr);

    ads().OnConsentUser(true, 9);
    ads().OnConsentUser(true, 11); // a second start keeps the first provider
    frames(1);

    EXPECT_EQ(ads().GetUserCurrentAge(), 11);
    EXPECT_EQ(engine.findObjectsOfType<slime::AdMobAdsProvider>().size(), 1u);
    EXPECT_EQ(count("Google Mobile Ads Initializing."), 1);
    EXPECT_EQ(count("AdsManager : advertising has already started"), 1);
}

TEST_F(AdsManagerTest, ConsentModeWithoutADialogTemplateLogsOneErrorAndWaits) {
    startAds([](AdsManager& m) { m.userConsent = AdsManager::UserConsent::ShowConsent; });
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
    ads().ShowBannerAtTop();
    EXPECT_FALSE(ads().CheckInterstitialIsAvailable());
    EXPECT_FALSE(ads().CheckRewardIsAvailable());
    runFor(1);

    EXPECT_FALSE(called);
    EXPECT_EQ(ads().bannerPlacement, AdsManager::BannerPlacement::Top);
    EXPECT_TRUE(SimulatedAds::requests().empty());
    EXPECT_TRUE(lines().empty());
}

TEST_F(AdsManagerTest, TimedMoveLoadsTheMenuAfterTheSwitchDelay) {
    startAds([](AdsManager& m) {
        m.splashSceneSwitch = AdsManager::SplashSceneSwitcher::Enable;
        m.splashSceneSwitchTime = 6;
    });
    runFor(5.9);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    EXPECT_FALSE(ads().isSceneSwitchedForAppOpen);
    runFor(0.2);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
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
    EXPECT_EQ(platform::Log::lines().end(),
              std::find_if(platform::Log::lines().begin(), platform::Log::lines().end(),
                           [](const platform::LogLine& l) { return l.kind == platform::LogKind::Error; }));
}

TEST_F(AdsManagerTest, DisabledMoveNeverLoadsTheMenu) {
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
    platform::Log::clear();

    ads().ShowBannerAtTop();
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
    runFor(1);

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
    ads().ShowBannerAtTop();
    EXPECT_EQ(count("No Account Selected!"), 2);
    EXPECT_EQ(ads().bannerPlacement, AdsManager::BannerPlacement::Top);
}

TEST_F(AdsManagerTest, HideAndShowAgainKeepTheSameBanner) {
    startAds();
    ads().ShowBanner({}, {}, {});
    runFor(1);
    ASSERT_EQ(SimulatedAds::shownBanners().size(), 1u);
    ads().HideBanner();
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
    ads().ShowHideBanner();
    EXPECT_EQ(SimulatedAds::shownBanners().size(), 1u);
    EXPECT_EQ(requested(AdKind::Banner).size(), 1u);
}

} // namespace
