/*
 * Applies the first scene's advertising settings to a bare AdsManager and checks the result with
 * no build settings, with valid overrides and with unreadable ones. Build settings are read while
 * a Settled is being constructed, so a test must write them first and construct it afterwards. The
 * log is checked as well: good values pass silently and a bad one leaves exactly one error.
 */
#include "ads/AdsTestSupport.h"

#include "platform/core/BuildSettings.h"
#include "scenes/FirstSceneAds.h"

using platform::BuildSettings;
using slime::AdsManager;

namespace {

using FirstSceneAds = ads_testing::AdsTest;

/// A facade with only the build's settings applied, outside any scene.
struct Settled {
    // The member m is fully constructed before this body runs, although it is declared below.
    Settled() { slime::applyFirstSceneAdSettings(m); }
    AdsManager m;
};

TEST_F(FirstSceneAds, TheBuildAsksForConsentAdvertisesToChildrenAndMovesAfterSixSeconds) {
    const Settled settled;
    const AdsManager& m = settled.m;
    EXPECT_EQ(m.admobAdPlacement, AdsManager::AdmobAdPlacements::AllPlacements);
    EXPECT_EQ(m.accountName, AdsManager::Account::GooglePlay);
    EXPECT_EQ(m.gameBanner, AdsManager::GameBanner::AutoInitialize);
    EXPECT_EQ(m.bannerPlacement, AdsManager::BannerPlacement::Bottom);
    EXPECT_EQ(m.splashSceneSwitch, AdsManager::SplashSceneSwitcher::Enable);
    EXPECT_EQ(m.splashSceneSwitchTime, 6);
    EXPECT_EQ(m.userConsent, AdsManager::UserConsent::ShowConsent);
    EXPECT_TRUE(m.childDirectedTreatment);
    EXPECT_EQ(m.maxAdContentRating, platform::ads::MaxAdContentRating::G);
    EXPECT_FLOAT_EQ(m.minSecondsBetweenInterstitials, 60.0f);
    EXPECT_EQ(m.admobInterstitialID.size(), 3u);
    for (const auto* list : {&m.admobInterstitialID, &m.admobRewardedID, &m.admobAppOpenID}) {
        for (const std::string& id : *list) {
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            // An id without it gives npos.
            EXPECT_EQ(id.rfind("slime-test-", 0), 0u) << id;
        }
    }
    EXPECT_TRUE(platform::Log::lines().empty());
}

TEST_F(FirstSceneAds, BuildSettingsOverrideEveryValue) {
    // Spaces around the commas are trimmed and the order is kept, giving a, b, c.
    BuildSettings::set("ads.interstitialIds", " a , b,c ");
    BuildSettings::set("ads.bannerId", "my-banner");
    BuildSettings::set("ads.placement", "RewardedPlacement");
    BuildSettings::set("ads.account", "None");
    BuildSettings::set("ads.bannerPlacement", "Top");
    BuildSettings::set("ads.splashSceneSwitch", "Disable");
    BuildSettings::set("ads.switchDelay", 3);
    BuildSettings::set("ads.userConsent", "None");
    BuildSettings::set("ads.childDirected", false);
    BuildSettings::set("ads.maxAdContentRating", "PG");
    // Zero is a valid value and must not be mistaken for a missing one; only a negative number is
    // refused, as the cases below show.
    BuildSettings::set("ads.minSecondsBetweenInterstitials", 0);
    const Settled settled;
    const AdsManager& m = settled.m;
    EXPECT_EQ(m.admobInterstitialID, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m.admobBannerID, "my-banner");
    EXPECT_EQ(m.admobAdPlacement, AdsManager::AdmobAdPlacements::RewardedPlacement);
    EXPECT_EQ(m.accountName, AdsManager::Account::None);
    EXPECT_EQ(m.bannerPlacement, AdsManager::BannerPlacement::Top);
    EXPECT_EQ(m.splashSceneSwitch, AdsManager::SplashSceneSwitcher::Disable);
    EXPECT_EQ(m.splashSceneSwitchTime, 3);
    EXPECT_EQ(m.userConsent, AdsManager::UserConsent::None);
    EXPECT_FALSE(m.childDirectedTreatment);
    EXPECT_EQ(m.maxAdContentRating, platform::ads::MaxAdContentRating::PG);
    EXPECT_FLOAT_EQ(m.minSecondsBetweenInterstitials, 0.0f);
    // Overriding with readable values is normal use and logs nothing.
    EXPECT_TRUE(platform::Log::lines().empty());
}

// The key only labels the failure output. The setter is a function because the values differ in
// type, and line is a fragment expected in the log.
struct BadValue {
    const char* key;
    std::function<void()> set;
    std::string line;
};

TEST_F(FirstSceneAds, UnreadableValuesKeepTheBuildsOwnWithOneErrorLine) {
    // Covers an unknown name, negative numbers, a number where a rating name belongs, text where a
    // number belongs, and a gap in a list.
    const BadValue cases[] = {
        {"ads.placement", [] { BuildSettings::set("ads.placement", "Everywhere"); }, "is \"Everywhere\", not one of"},
        {"ads.switchDelay", [] { BuildSettings::set("ads.switchDelay", -1); }, "ads.switchDelay is negative"},
        {"ads.maxAdContentRating", [] { BuildSettings::set("ads.maxAdContentRating", 5); }, "ads.maxAdContentRating"},
        {"ads.minSecondsBetweenInterstitials", [] { BuildSettings::set("ads.minSecondsBetweenInterstitials", -5); },
         "ads.minSecondsBetweenInterstitials is negative"},
        {"ads.minSecondsBetweenInterstitials",
         [] { BuildSettings::set("ads.minSecondsBetweenInterstitials", "1 min"); },
         "ads.minSecondsBetweenInterstitials"},
        {"ads.interstitialIds", [] { BuildSettings::set("ads.interstitialIds", "a,,b"); }, "has an empty ad unit id"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.key);
        // Clearing both leaves only this case's setting in force and only its lines in the log.
        BuildSettings::clear();
        platform::Log::clear();
        c.set();
        const Settled settled;
        const AdsManager& m = settled.m;
        // hasLine() alone would accept further errors, so the error lines are counted too.
        int errors = 0;
        for (const auto& line : platform::Log::lines()) {
            errors += line.kind == platform::LogKind::Error ? 1 : 0;
        }
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(platform::Log::hasLine(c.line));
        // The same values are checked in every case, which also shows that one unreadable setting
        // does not disturb the others.
        EXPECT_EQ(m.admobAdPlacement, AdsManager::AdmobAdPlacements::AllPlacements);
        EXPECT_EQ(m.splashSceneSwitchTime, 6);
        EXPECT_EQ(m.maxAdContentRating, platform::ads::MaxAdContentRating::G);
        EXPECT_FLOAT_EQ(m.minSecondsBetweenInterstitials, 60.0f);
    }
    // Uses the setting the last case left behind, so the "a,,b" case has to stay last. A list is
    // not replaced by the build's own when one entry is empty: the gap is dropped and the other
    // ids are kept.
    EXPECT_EQ(Settled().m.admobInterstitialID, (std::vector<std::string>{"a", "b"}));
}

} // namespace
