/*
 * Fills an AdsManager with its ad ids, modes, links and limits, taking each from the build
 * settings where present and from a default given here otherwise. Small readers handle single
 * texts, comma-separated id lists and named choices. A value that cannot be used is reported in
 * the log and the default stays, so a bad setting does not stop the scene from being built. The
 * exception is an id list, which loses its empty entries but keeps the rest.
 */
#include "scenes/FirstSceneAds.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slime {
namespace {

using platform::BuildSettings;
using platform::Log;
using Ads = AdsManager;
using Rating = platform::ads::MaxAdContentRating;

// Obviously fake ids of our own: the simulated network fills any id, and none of these can reach a real
// ad account by mistake.
const std::vector<std::string> kInterstitialIds = {"slime-test-interstitial-0", "slime-test-interstitial-1",
                                                   "slime-test-interstitial-2"};
// The position in a list is the tier, so reordering the ids changes which one is tier 0.
const std::vector<std::string> kRewardedIds = {"slime-test-rewarded-0", "slime-test-rewarded-1",
                                               "slime-test-rewarded-2"};
const std::vector<std::string> kAppOpenIds = {"slime-test-app-open-0", "slime-test-app-open-1"};

// What a read returns when the setting is there but not text; BuildSettings has written its error line.
constexpr const char* kNotText = "\n";

// An initializer_list does not own its pairs. They live until the end of the call they are written
// in, so a reader may walk them but must not keep them.
template <class E>
using Choices = std::initializer_list<std::pair<std::string_view, E>>;

// Maps a setting's text to an enum value by exact, case-sensitive name. An absent key gives the
// default silently, and an unknown name gives it with an error. A new enum value can be chosen
// from the settings only after it gets a row in the caller's table.
template <class E>
E readChoice(const char* key, E def, Choices<E> choices) {
    if (!BuildSettings::has(key)) {
        return def;
    }
    const std::string text = BuildSettings::getString(key, kNotText);
    // The marker means the setting was not text and has been reported already, so returning here
    // avoids a second, misleading error about an unknown name.
    if (text == kNotText) {
        return def;
    }
    std::string names;
    for (const auto& [name, value] : choices) {
        if (name == text) {
            return value;
        }
        // Names are collected while searching. A failed search has passed every row, so the error
        // below can list all accepted names.
        names += names.empty() ? "" : ", ";
        names += name;
    }
    Log::error(std::string("Build setting ") + key + " is \"" + text + "\", not one of " + names +
               "; the build's value is used");
    return def;
}

// The default covers both cases: a missing key skips the read, and a setting that is not text
// makes getString hand the default back.
std::string readText(const char* key, std::string def) {
    return BuildSettings::has(key) ? BuildSettings::getString(key, def) : def;
}

// A tier list is written as one text, ids separated by commas, tier 0 first.
std::vector<std::string> readIdList(const char* key, const std::vector<std::string>& def) {
    // The default list is used just for a missing key or a setting that is not text. A list that
    // is present replaces it whole; the tiers are not merged.
    if (!BuildSettings::has(key)) {
        return def;
    }
    const std::string text = BuildSettings::getString(key, kNotText);
    if (text == kNotText) {
        return def;
    }
    std::vector<std::string> ids;
    bool skipped = false;
    size_t begin = 0;
    // The test is <= so that a trailing comma is noticed. For "a," the second round starts at 2,
    // equal to the size, and finds an empty id; with < the loop would end before it.
    while (begin <= text.size()) {
        size_t end = text.find(',', begin);
        if (end == std::string::npos) {
            end = text.size();
        }
        // A view into text, which must outlive it. Trimming only narrows the view, and
        // emplace_back makes the lasting copy.
        std::string_view id(text.data() + begin, end - begin);
        // Only spaces are trimmed; a tab or line break stays in the id.
        while (!id.empty() && id.front() == ' ') {
            id.remove_prefix(1);
        }
        while (!id.empty() && id.back() == ' ') {
            id.remove_suffix(1);
        }
        if (!id.empty()) {
            ids.emplace_back(id);
        } else if (!text.empty()) {
            // Reached for a gap such as the middle of "a,,b", which gives two ids, so b moves up
            // to tier 1. A wholly empty setting does not count as a gap and gives an empty list
            // with no error.
            skipped = true;
        }
        // Steps over the comma. After the last piece end is the size, so begin passes it and the
        // loop stops.
        begin = end + 1;
    }
    // Reported once after the loop, however many gaps there were.
    if (skipped) {
        Log::error(std::string("Build setting ") + key + " has an empty ad unit id; it is left out");
    }
    // May be empty, for instance when the setting holds nothing but commas; the default ids do not
    // come back in that case.
    return ids;
}

} // namespace

// Overwrites the manager's ad fields, so anything a caller wants to differ from the settings has
// to be set after this call. The reads do not depend on one another.
void applyFirstSceneAdSettings(AdsManager& m) {
    m.admobBannerID = readText("ads.bannerId", "slime-test-banner-0");
    m.admobRectBannerID = readText("ads.rectBannerId", "slime-test-rect-banner-0");
    m.admobInterstitialID = readIdList("ads.interstitialIds", kInterstitialIds);
    m.admobRewardedID = readIdList("ads.rewardedIds", kRewardedIds);
    m.admobNativeID = readText("ads.nativeId", "slime-test-native-0");
    m.admobAppOpenID = readIdList("ads.appOpenIds", kAppOpenIds);

    m.admobAdPlacement =
        readChoice<Ads::AdmobAdPlacements>("ads.placement", Ads::AdmobAdPlacements::AllPlacements,
                                           {{"AppOpenPlacement", Ads::AdmobAdPlacements::AppOpenPlacement},
                                            {"RewardedPlacement", Ads::AdmobAdPlacements::RewardedPlacement},
                                            {"AllPlacements", Ads::AdmobAdPlacements::AllPlacements},
                                            {"None", Ads::AdmobAdPlacements::None}});
    m.accountName = readChoice<Ads::Account>("ads.account", Ads::Account::GooglePlay,
                                             {{"GooglePlay", Ads::Account::GooglePlay},
                                              {"AppStore", Ads::Account::AppStore},
                                              {"Amazon", Ads::Account::Amazon},
                                              {"None", Ads::Account::None}});
    m.gameBanner = readChoice<Ads::GameBanner>("ads.gameBanner", Ads::GameBanner::AutoInitialize,
                                               {{"AutoInitialize", Ads::GameBanner::AutoInitialize},
                                                {"ManualInitialize", Ads::GameBanner::ManualInitialize},
                                                {"Disable", Ads::GameBanner::Disable}});
    m.bannerPlacement = readChoice<Ads::BannerPlacement>(
        "ads.bannerPlacement", Ads::BannerPlacement::Bottom,
        {{"Top", Ads::BannerPlacement::Top}, {"Bottom", Ads::BannerPlacement::Bottom}});
    m.splashSceneSwitch = readChoice<Ads::SplashSceneSwitcher>(
        "ads.splashSceneSwitch", Ads::SplashSceneSwitcher::Enable,
        {{"Enable", Ads::SplashSceneSwitcher::Enable}, {"Disable", Ads::SplashSceneSwitcher::Disable}});
    // Set before the key is checked, so the default of 6 holds when the key is absent, serves as
    // getInt's fallback and survives a negative value.
    m.splashSceneSwitchTime = 6;
    if (BuildSettings::has("ads.switchDelay")) {
        const int delay = BuildSettings::getInt("ads.switchDelay", m.splashSceneSwitchTime);
        // Zero is accepted; only values below it are refused.
        if (delay < 0) {
            Log::error("Build setting ads.switchDelay is negative; the build's value is used");
        } else {
            m.splashSceneSwitchTime = delay;
        }
    }
    // The age dialog comes first; advertising starts when it is answered.
    m.userConsent = readChoice<Ads::UserConsent>(
        "ads.userConsent", Ads::UserConsent::ShowConsent,
        {{"ShowConsent", Ads::UserConsent::ShowConsent}, {"None", Ads::UserConsent::None}});
    m.privacyPolicyLink = readText("ads.privacyPolicyLink", "https://example.com/slime/privacy-policy");
    m.termOfUseLink = readText("ads.termOfUseLink", "https://example.com/slime/terms-of-use");

    // A children's game keeps interstitials a minute apart; 0 lets one follow another at every loader.
    m.minSecondsBetweenInterstitials = 60.0f;
    if (BuildSettings::has("ads.minSecondsBetweenInterstitials")) {
        const float cap =
            BuildSettings::getFloat("ads.minSecondsBetweenInterstitials", m.minSecondsBetweenInterstitials);
        // Follows the same pattern as the switch delay: 0 passes and is stored, while -1 is logged
        // and leaves 60 in place.
        if (cap < 0.0f) {
            Log::error("Build setting ads.minSecondsBetweenInterstitials is negative; the build's value is used");
        } else {
            m.minSecondsBetweenInterstitials = cap;
        }
    }

    // Needs no check for the key, since the fallback passed to getBool already covers a missing
    // one and keeps the child-directed flag on.
    m.childDirectedTreatment = BuildSettings::getBool("ads.childDirected", true);
    // The strictest listed rating, G, is the default, so a misspelt name cannot loosen it.
    m.maxAdContentRating = readChoice<Rating>("ads.maxAdContentRating", Rating::G,
                                              {{"G", Rating::G},
                                               {"PG", Rating::PG},
                                               {"T", Rating::T},
                                               {"MA", Rating::MA},
                                               {"Unspecified", Rating::Unspecified}});
}

} // namespace slime
