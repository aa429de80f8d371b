/*
 * Downloads cross-promotion catalogues one after another and turns them into the static game lists
 * that CP_AdsManager and SplashAdsManager hold. A first catalogue supplies the addresses of the
 * banner, splash and interstitial ones, which are kept in Prefs and then read in that order, each
 * routine starting the next. Each parsed catalogue replaces ratingDictionary, so a routine must
 * finish with its entries before the next one is parsed. Banner and splash games keep picture
 * addresses, while interstitial pictures are downloaded here one at a time, with ReadAds and
 * GetImage handing control back and forth through myLocalCounter.
 */
#include "ads/FetchAdsData.h"

#include "ads/CP_AdsManager.h"
#include "ads/SplashAdsManager.h"
#include "ads/catalogue/PlistCatalogue.h"
#include "ads/catalogue/StoreId.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/web/WebAddress.h"
#include "platform/web/WebClient.h"

#include <array>
#include <charconv>

namespace slime {

using platform::Log;
using platform::Prefs;

platform::Ref<FetchAdsData> FetchAdsData::getSplashLink;

PLATFORM_STATIC_RESET(slime_FetchAdsData_getSplashLink) {
    FetchAdsData::getSplashLink.reset();
}

namespace {

// Indexed by the numeric value of gameCategories, so the order must follow that enum. The spelling
// matters too: isWantedGame compares these names exactly with the catalogue's category values,
// capitals included.
constexpr std::array<std::string_view, 12> kCategoryNames = {
    "kids",   "board",   "puzzle",   "hypercasual", "racing",   "simulator",
    "doctor", "dressUp", "coloring", "maker",       "shooting", "card",
};

// A square screen counts as portrait. The size is read anew on each call, so a rotation during a
// walk changes which picture key the remaining games use.
bool isPortrait() {
    return platform::Screen::height() >= platform::Screen::width();
}

// Catalogue values in log lines: a server's text, cut short so one bad value stays one readable line.
std::string shown(std::string_view text) {
    // Text of 80 bytes or fewer is shown whole; 81 bytes become the first 80 followed by "...".
    constexpr size_t kShown = 80;
    return "\"" + std::string(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "") + "\"";
}

// Takes a member function pointer so that one null check and one error line serve each
// notification. Without a live manager the call is dropped, not queued.
void notifyDisplay(void (CP_AdsManager::*call)(), const char* what) {
    if (CP_AdsManager* manager = CP_AdsManager::cp.get()) {
        (manager->*call)();
    } else {
        Log::error(std::string("FetchAdsData : no cross-promotion manager to tell that ") + what + " arrived");
    }
}

} // namespace

std::string_view FetchAdsData::categoryName(gameCategories category) {
    // A negative value would turn into a huge size_t, so the single upper bound check covers both
    // ends and yields "unknown".
    const auto i = static_cast<size_t>(category);
    return i < kCategoryNames.size() ? kCategoryNames[i] : std::string_view("unknown");
}

void FetchAdsData::awake() {
    Log::info(std::string(categoryName(GameCategoriesList)));
    // These lists are static and outlive a single object. Without clearing them, a second awake
    // would append the same games again behind the old ones.
    CP_AdsManager::interstitialPackages.clear();
    CP_AdsManager::interstitalLinks.clear();
    CP_AdsManager::bgColorsList.clear();
    CP_AdsManager::bannerPackages.clear();
    CP_AdsManager::bannerLinks.clear();
    SplashAdsManager::splashPackages.clear();
    SplashAdsManager::splashLinks.clear();
    platform::dontDestroyOnLoad(&gameObject());
    getSplashLink = this;
    // Stores 0 on the first run, when the key does not exist yet, and 1 on later runs, because
    // this very write creates the key.
    Prefs::setInt("ShowRateUS", Prefs::hasKey("ShowRateUS") ? 1 : 0);
    if (mainPlistUrl.empty()) {
        Log::info("FetchAdsData : no catalogue address is set; no cross-promotion this run");
        return;
    }
    startRoutine("portLandCheck", mainPlistUrl);
}

// The strings are taken by value because the coroutine outlives the expression that started it,
// and a reference could dangle across a wait. The caller must keep out alive until the routine
// ends; callers here await it with a response in their own frame. On return, out holds the last
// response, successful or not. An empty failLine drops the line per failed try but not the final
// one.
platform::Routine FetchAdsData::fetchCatalogue(std::string url, platform::WebResponse* out, std::string failLine,
                                               std::string lineEnd) {
    platform::Backoff backoff(retry);
    for (;;) {
        *out = co_await platform::Engine::current().web().getText(url, limits);
        if (out->ok()) {
            co_return;
        }
        if (!failLine.empty()) {
            Log::error(failLine + out->message + lineEnd);
        }
        // An address that is not http(s) never reaches the network; asking again cannot change that.
        if (out->error == platform::WebError::BadScheme) {
            co_return;
        }
        // An empty result means the policy's tries are spent. The caller then sees the failed
        // response still in out.
        const std::optional<float> wait = backoff.nextDelay();
        if (!wait) {
            Log::error("FetchAdsData : " + platform::webAddressForLog(url) + " failed " +
                       std::to_string(backoff.failures()) + " times; not asked again this run");
            co_return;
        }
        co_await platform::WaitForSecondsRealtime{*wait};
    }
}

bool FetchAdsData::manipulateXMLString(std::string_view xmlFile) {
    catalogue::PlistRead read = catalogue::readPlistCatalogue(xmlFile);
    // The old entries are replaced even when reading fails, so callers have to check the result
    // before they use the dictionary.
    ratingDictionary = std::move(read.values);
    if (!read.ok) {
        Log::error("FetchAdsData : a catalogue cannot be read: " + read.error);
    }
    return read.ok;
}

platform::Routine FetchAdsData::portLandCheck(std::string url) {
    platform::WebResponse r;
    co_await fetchCatalogue(url, &r, "Interstial", "");
    // Nothing further is started without the first catalogue, even if an earlier run left
    // addresses in Prefs.
    if (!r.ok() || !manipulateXMLString(r.text)) {
        co_return;
    }
    const std::pair<const std::string*, const char*> stored[] = {
        {&InterstitialLinks, "InterstitialLink"}, {&SplashLinks, "SplashLinks"}, {&BannerLinks, "BannerLink"}};
    // A key the catalogue lacks leaves the stored address alone, so the value from an earlier run
    // is used again.
    for (const auto& [key, pref] : stored) {
        if (auto it = ratingDictionary.find(*key); it != ratingDictionary.end()) {
            Prefs::setString(pref, it->second);
        }
    }
    startRoutine("GetBannerUrl", Prefs::getString("BannerLink"));
}

// Reads the count from Prefs, not from the dictionary, so a catalogue without one falls back on
// the number stored earlier. The whole text must be a number: "12" gives 12, while "12a", " 12",
// an empty text or a value too large for int gives nothing. "-3" gives 0, and anything above
// kMaxGames is cut to it.
std::optional<int> FetchAdsData::storedCount(const std::string& key) const {
    const std::string text = Prefs::getString(key);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Log::error("FetchAdsData : " + key + " " + shown(text) + " is not a whole number; the catalogue ends here");
        return std::nullopt;
    }
    if (count > kMaxGames) {
        Log::error("FetchAdsData : " + key + " is " + std::to_string(count) + "; only the first " +
                   std::to_string(kMaxGames) + " games are looked at");
        return kMaxGames;
    }
    return std::max(0, count);
}

// Both dictionary lookups use at(), which throws on a missing key, so callers check that the Game
// and Category entries exist first. The category is compared before the id, so a bad id in another
// category is passed over without an error line.
bool FetchAdsData::isWantedGame(int i, bool splash) const {
    const std::string& id = ratingDictionary.at("Game" + std::to_string(i));
    if (ratingDictionary.at(Category + std::to_string(i)) != categoryName(GameCategoriesList)) {
        return false;
    }
    if (!catalogue::isPackageId(id)) {
        Log::error("FetchAdsData : Game" + std::to_string(i) + " " + shown(id) + " is not a package id; left out");
        return false;
    }
    return splash ? !SplashAdsManager::IsAppInstalled(id) : !CP_AdsManager::IsAppInstalled(id);
}

std::string FetchAdsData::pictureKey(int i, const std::string& portraitKey, const std::string& landscapeKey) const {
    return (isPortrait() ? portraitKey : landscapeKey) + std::to_string(i);
}

// Fills the two parallel lists for banners or splashes. A gap or an unwanted game is skipped and
// the walk goes on: with a count of 3 and no Game1, entries 0 and 2 can still be added. False
// means that the count was unusable, which ends the chain.
bool FetchAdsData::readGameList(const std::string& countKey, const std::string& portraitKey,
                                const std::string& landscapeKey, bool splash) {
    const std::optional<int> count = storedCount(countKey);
    if (!count) {
        return false;
    }
    std::vector<std::string>& packages = splash ? SplashAdsManager::splashPackages : CP_AdsManager::bannerPackages;
    std::vector<std::string>& links = splash ? SplashAdsManager::splashLinks : CP_AdsManager::bannerLinks;
    for (int i = 0; i < *count; ++i) {
        const std::string n = std::to_string(i);
        if (!ratingDictionary.contains("Game" + n) || !ratingDictionary.contains(Category + n) ||
            !isWantedGame(i, splash)) {
            continue;
        }
        const auto picture = ratingDictionary.find(pictureKey(i, portraitKey, landscapeKey));
        if (picture == ratingDictionary.end() || !platform::isWebAddress(picture->second)) {
            Log::error("FetchAdsData : the picture of Game" + n + " is not an http or https address; left out");
            continue;
        }
        // Both lists grow together, after the last check, so the same index names a game and its
        // picture.
        packages.push_back(ratingDictionary.at("Game" + n));
        links.push_back(picture->second);
    }
    (splash ? SplashAdsManager::totalSplashLinks : CP_AdsManager::totalBannerLinks) =
        static_cast<std::int32_t>(links.size());
    return true;
}

// goOn is written only after a successful response, so the caller has to set it to true
// beforehand.
platform::Routine FetchAdsData::readGameCatalogue(std::string url, bool splash, bool* goOn) {
    platform::WebResponse r;
    if (!url.empty()) {
        co_await fetchCatalogue(url, &r, "", "");
    }
    // A request that failed goes on to the next catalogue; text that cannot be read ends the chain.
    if (!r.ok()) {
        co_return;
    }
    const std::string& countKey = splash ? NOSG : NOBG;
    const std::string& refreshKey = splash ? SplashRefreshTime : BannerRefreshTime;
    if (!manipulateXMLString(r.text)) {
        *goOn = false;
        co_return;
    }
    // Banner and splash catalogues both call their count NumberOfGames, so it is stored under a
    // separate key for each kind. The refresh time has its own name per kind and keeps it in
    // Prefs.
    for (const auto& [key, pref] : {std::pair{NumberOfGames, countKey}, std::pair{refreshKey, refreshKey}}) {
        if (auto it = ratingDictionary.find(key); it != ratingDictionary.end()) {
            Prefs::setString(pref, it->second);
        }
    }
    *goOn = splash ? readGameList(countKey, PortSplashImage, landSplashImage, true)
                   : readGameList(countKey, PortBannerImage, landBannerImage, false);
}

platform::Routine FetchAdsData::GetBannerUrl(std::string url) {
    bool goOn = true;
    co_await readGameCatalogue(url, false, &goOn);
    // This also holds when the banner request failed, so RequestBanner can be called with an empty
    // banner list.
    if (goOn) {
        startRoutine("GetSplashUrl", Prefs::getString("SplashLinks"));
        notifyDisplay(&CP_AdsManager::RequestBanner, "the banner games");
    }
}

platform::Routine FetchAdsData::GetSplashUrl(std::string url) {
    bool goOn = true;
    co_await readGameCatalogue(url, true, &goOn);
    if (goOn) {
        startRoutine("GetInterstitialUrl", Prefs::getString("InterstitialLink"));
    }
}

platform::Routine FetchAdsData::GetInterstitialUrl(std::string url) {
    platform::WebResponse r;
    co_await fetchCatalogue(url, &r, "Interstitial ERROR:", "   " + platform::webAddressForLog(url));
    if (!r.ok()) {
        co_return;
    }
    if (!manipulateXMLString(r.text)) {
        co_return;
    }
    if (auto it = ratingDictionary.find(IntCrossPromoFirst); it != ratingDictionary.end()) {
        Prefs::setString(CPF, it->second);
    } else {
        Log::info("Interstitial No Key");
    }
    if (auto it = ratingDictionary.find(Repeat); it != ratingDictionary.end()) {
        Prefs::setString(Repeat, it->second);
    }
    const auto games = ratingDictionary.find(NumberOfGames);
    if (games == ratingDictionary.end()) {
        Log::error("FetchAdsData : the interstitial catalogue has no NumberOfGames; the catalogue ends here");
        co_return;
    }
    Prefs::setString(NOIG, games->second);
    const std::optional<int> count = storedCount(NOIG);
    if (!count) {
        co_return;
    }
    // Checked in full before any download. Unlike the banner and splash walk, one gap stops
    // everything here: with a count of 5 and no Category3, no picture is requested.
    for (int i = 0; i < *count; ++i) {
        if (!ratingDictionary.contains(Category + std::to_string(i))) {
            Log::error("FetchAdsData : the interstitial catalogue has no Category" + std::to_string(i) +
                       "; the catalogue ends here");
            co_return;
        }
    }
    myLocalCounter = 0;
    // For now this is the catalogue's count and serves as the walk's upper bound; finishWalk later
    // replaces it with the number of pictures that arrived.
    CP_AdsManager::totalInterstitialLinks = *count;
    // ReadAds looks at an entry before it compares the counter with the total, so it must not be
    // entered with a count of zero.
    if (*count > 0) {
        ReadAds();
    }
}

// Run once the counter reaches the total. If 4 pictures arrived out of 10 games, the total drops
// from 10 to 4 and matches the list again.
void FetchAdsData::finishWalk() {
    CP_AdsManager::totalInterstitialLinks = static_cast<std::int32_t>(CP_AdsManager::interstitalLinks.size());
}

// Moves myLocalCounter forward to the next wanted game with a usable picture address, starts its
// download and returns. GetImage advances the counter and calls back here, which keeps one
// download in flight at a time.
void FetchAdsData::ReadAds() {
    // A loop rather than a call per game: a long catalogue of games of other categories runs no deeper.
    for (;;) {
        const std::string c = std::to_string(myLocalCounter);
        if (!ratingDictionary.contains("Game" + c) || !ratingDictionary.contains(Category + c)) {
            return;
        }
        if (isWantedGame(myLocalCounter, false)) {
            const auto picture = ratingDictionary.find(pictureKey(myLocalCounter, PortIntImage, landIntImage));
            if (picture != ratingDictionary.end() && platform::isWebAddress(picture->second)) {
                CP_AdsManager::interstitialPackages.push_back(ratingDictionary.at("Game" + c));
                const auto colour = ratingDictionary.find(BgColor + c);
                // A missing colour is stored as an empty string, since skipping it would shift the
                // colours of later games.
                CP_AdsManager::bgColorsList.push_back(colour != ratingDictionary.end() ? colour->second : "");
                startRoutine("GetImage", picture->second);
                // The counter stays on this game, because GetImage still needs it for the
                // texture's name. Looping on would start a second download sharing the same
                // counter.
                return;
            }
            Log::error("FetchAdsData : the picture of Game" + c + " is not an http or https address; left out");
        }
        myLocalCounter += 1;
        if (myLocalCounter >= CP_AdsManager::totalInterstitialLinks) {
            finishWalk();
            return;
        }
    }
}

platform::Routine FetchAdsData::GetImage(std::string url) {
    const std::string name = "cp/interstitial/" + std::to_string(myLocalCounter);
    const platform::WebResponse r =
        co_await platform::Engine::current().web().getPicture(url, {limits.connectTimeout, limits.totalTimeout}, name);
    if (r.ok() && r.texture != nullptr) {
        CP_AdsManager::interstitalLinks.push_back(r.texture);
        // Tells the display as soon as one picture is there, while the rest are still to be
        // fetched.
        if (CP_AdsManager::interstitalLinks.size() == 1) {
            notifyDisplay(&CP_AdsManager::RequestInterstitial, "the first interstitial picture");
        }
    } else {
        // The game's id and colour went in before its picture; without the picture the game is left out,
        // so the three lists stay index-aligned.
        if (!CP_AdsManager::interstitialPackages.empty() && !CP_AdsManager::bgColorsList.empty()) {
            Log::error("FetchAdsData : the picture of " + CP_AdsManager::interstitialPackages.back() +
                       " did not arrive; the game is left out");
            CP_AdsManager::interstitialPackages.pop_back();
            CP_AdsManager::bgColorsList.pop_back();
        }
    }
    // Success and failure both advance, so a broken picture cannot stall the walk. With a total of
    // 3, finishing game 2 makes the counter 3 and ends it.
    myLocalCounter += 1;
    Log::info(std::to_string(CP_AdsManager::interstitalLinks.size()) + "Assigning Count check ");
    if (myLocalCounter < CP_AdsManager::totalInterstitialLinks) {
        ReadAds();
    } else {
        finishWalk();
    }
}

} // namespace slime
