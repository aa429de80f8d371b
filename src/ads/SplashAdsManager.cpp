/*
 * Runs an endless cycle of promotion pictures over two parallel lists. RequestSplash picks the
 * next game and starts SplashImageLoading, which leaves the picture in LoadedSplash; ShowSplash
 * puts it on the screen, schedules itself for the next change and requests the one after. The
 * run's first picture calls ShowSplash itself, while later ones wait for the timer. Place, lists
 * and prepared picture are statics, so they outlast a single component, and removeGame must keep
 * the indices and the total in step with the lists.
 */
#include "ads/SplashAdsManager.h"

#include "ads/PromotionPicture.h"
#include "ads/StorePage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/prefs/Prefs.h"
#include "platform/web/WebClient.h"

#include <charconv>

namespace slime {

using platform::Log;

platform::Ref<SplashAdsManager> SplashAdsManager::cp;
std::vector<std::string> SplashAdsManager::splashPackages;
std::vector<std::string> SplashAdsManager::splashLinks;
std::int32_t SplashAdsManager::totalSplashLinks = 0;
std::int32_t SplashAdsManager::SplashlinkNumber = -1;
std::int32_t SplashAdsManager::SplashShownID = 0;
bool SplashAdsManager::SplashShowed = false;
std::int32_t SplashAdsManager::SplashFirstTime = 0;
platform::TexturePtr SplashAdsManager::LoadedSplash;
int SplashAdsManager::failedInARow_ = 0;

// A named struct because the header makes it a friend, which lets it reach the private
// failedInARow_; a new static needs its starting value here as well.
struct SplashAdsManagerReset {
    static void reset() {
        SplashAdsManager::cp.reset();
        SplashAdsManager::splashPackages.clear();
        SplashAdsManager::splashLinks.clear();
        SplashAdsManager::totalSplashLinks = 0;
        SplashAdsManager::SplashlinkNumber = -1;
        SplashAdsManager::SplashShownID = 0;
        SplashAdsManager::SplashShowed = false;
        SplashAdsManager::SplashFirstTime = 0;
        SplashAdsManager::LoadedSplash.reset();
        SplashAdsManager::failedInARow_ = 0;
    }
};

PLATFORM_STATIC_RESET(slime_SplashAdsManager_statics) {
    SplashAdsManagerReset::reset();
}

namespace {

// The stored refresh time in whole seconds, or nothing when it is missing or not a whole number.
std::optional<int> refreshSeconds() {
    const std::string text = platform::Prefs::getString("SplashRefreshTime");
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be used up: "30" gives 30, while "30s", "2.5" and " 30" give nothing,
    // and ShowSplash then schedules no change.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seconds;
}

} // namespace

void SplashAdsManager::awake() {
    cp = this;
    // The statics may still hold a picture prepared for an earlier promoter, in which case it
    // shows at once.
    ShowSplash();
}

bool SplashAdsManager::setSplashVisible(bool visible) {
    if (!SplashObject) {
        Log::error("SplashAdsManager : no splash object (SplashObject)");
        return false;
    }
    SplashObject->setActive(visible);
    return true;
}

void SplashAdsManager::ShowSplash() {
    setSplashVisible(false);
    if (totalSplashLinks <= 0) {
        Log::info("False");
        return;
    }
    // ShowSplash is also called outside its timer, by awake and by the first download; without
    // this a change already pending would run beside the new one.
    cancelInvoke("ShowSplash");
    if (SplashIsLoaded()) {
        SplashShowed = true;
        // Copied before the request at the end moves SplashlinkNumber on, so that a tap opens the
        // game on the screen and not the one being downloaded.
        SplashShownID = SplashlinkNumber;
        if (SplashObject) {
            showPromotionPicture(SplashObject.get(), LoadedSplash, "the splash picture");
        }
        Log::info("GoodSplash");
        if (SplashShownID >= 0 && SplashShownID < static_cast<std::int32_t>(splashPackages.size())) {
            Log::info("SplashAdsManager : showing " + splashPackages[SplashShownID]);
        }
        // Emptied so that the next change can tell whether a newer picture has arrived.
        LoadedSplash.reset();
        ShowSplashVisual();
        if (const std::optional<int> seconds = refreshSeconds()) {
            // A catalogue's 0 or less would change the picture every frame and start a download each time.
            if (*seconds < 1) {
                Log::error("SplashAdsManager : SplashRefreshTime " + std::to_string(*seconds) +
                           " is below one second; the splash changes every second");
            }
            // A stored "30" waits 30 seconds, and "0" or "-5" is raised to 1.
            invoke("ShowSplash", static_cast<float>(std::max(1, *seconds)));
        }
    } else {
        SplashShowed = false;
    }
    RequestSplash();
}

void SplashAdsManager::RequestSplash() {
    Log::info("Requesting Splash " + std::to_string(totalSplashLinks));
    // An installed game leaves the lists and the request looks again; the lists only shrink, so this ends.
    while (totalSplashLinks > 0) {
        // Starts at -1, so the first request looks at index 0; with three games, index 2 moves to
        // 3 and wraps to 0.
        SplashlinkNumber += 1;
        if (SplashlinkNumber >= totalSplashLinks) {
            SplashlinkNumber = 0;
        }
        // The total is a separate public static, so the index is checked against both lists before
        // either is read.
        if (SplashlinkNumber >= static_cast<std::int32_t>(splashPackages.size()) ||
            SplashlinkNumber >= static_cast<std::int32_t>(splashLinks.size())) {
            return;
        }
        // With A, B and C at index 0 and A installed, removal leaves B and C, the next pass looks
        // at index 1, which is C, and B comes up after the wrap.
        if (!IsAppInstalled(splashPackages[SplashlinkNumber])) {
            startRoutine("SplashImageLoading", splashLinks[SplashlinkNumber]);
            return;
        }
        // Not moved back: the next request looks at the entry after the one that moved into the place.
        removeGame(SplashlinkNumber);
        Log::info("Requesting Splash " + std::to_string(totalSplashLinks));
    }
}

void SplashAdsManager::UpdateSplashList(int index) {
    if (removeGame(index)) {
        RequestSplash();
    }
}

bool SplashAdsManager::removeGame(int index) {
    if (index < 0 || index >= static_cast<int>(splashLinks.size()) ||
        index >= static_cast<int>(splashPackages.size())) {
        return false;
    }
    splashPackages.erase(splashPackages.begin() + index);
    splashLinks.erase(splashLinks.begin() + index);
    // The picture on the screen keeps opening its own game's page.
    if (index < SplashShownID) {
        // With game 3 on the screen, removing game 1 moves the shown one to index 2.
        SplashShownID -= 1;
    }
    totalSplashLinks = static_cast<std::int32_t>(splashLinks.size());
    // This can happen in the request that closes ShowSplash, so the picture just shown is taken
    // down and the change just scheduled is cancelled.
    if (totalSplashLinks == 0) {
        cancelInvoke("ShowSplash");
        HideSplash();
    }
    return true;
}

platform::Routine SplashAdsManager::SplashImageLoading(std::string url) {
    const platform::WebResponse r = co_await platform::Engine::current().web().getPicture(url, {}, "cp/splash");
    if (!r.ok() || r.texture == nullptr) {
        // Nothing replaces what is prepared or shown. Before the first picture of the run the next game
        // is tried, until each has failed once, so one bad address does not leave the splash empty.
        failedInARow_ += 1;
        // With three games, the first and second failures each request another game; the third
        // makes 3 < 3 false and the search stops.
        if (SplashFirstTime == 0 && failedInARow_ < totalSplashLinks) {
            RequestSplash();
        }
        co_return;
    }
    failedInARow_ = 0;
    LoadedSplash = r.texture;
    if (SplashFirstTime == 0) {
        // Set before ShowSplash, which starts the next download, so that later pictures only fill
        // LoadedSplash.
        SplashFirstTime = 1;
        Log::info("Splash Loaded True");
        ShowSplash();
    }
}

bool SplashAdsManager::SplashIsLoaded() const {
    Log::info("Return Splash " + describePicture(LoadedSplash));
    return LoadedSplash != nullptr;
}

void SplashAdsManager::ShowSplashVisual() {
    Log::info("Good");
    setSplashVisible(true);
}

void SplashAdsManager::ClickSplash() {
    // SplashShownID is 0 before anything has been shown and the lists may be empty, so a tap
    // without a matching game does nothing.
    if (SplashShownID >= 0 && SplashShownID < static_cast<std::int32_t>(splashPackages.size())) {
        openStorePage(splashPackages[SplashShownID]);
    }
}

void SplashAdsManager::HideSplash() {
    SplashShowed = false;
    // A pending change would bring the splash back. The lists, the place and a prepared picture
    // stay, so a later ShowSplash resumes from there.
    cancelInvoke("ShowSplash");
    setSplashVisible(false);
}

bool SplashAdsManager::IsAppInstalled(std::string_view bundleID) {
    return isPromotedAppInstalled(bundleID);
}

} // namespace slime
