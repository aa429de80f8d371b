/*
 * Shows cross-promotion for other games: a full-screen interstitial and a banner, each leading to
 * a store page, plus a rate-us dialog. The static lists and cursors are the shared state, and
 * games already installed are dropped from them as they are reached. An interstitial takes two
 * steps: RequestInterstitial prepares the picture at linkNumber, a later ShowInterstitial displays
 * it, and closing moves the cursor on and prepares the next. Banners work alike, except that their
 * picture is downloaded by a routine after RequestBanner picks an entry. The object's child order
 * is fixed: child 1 is the banner, child 2 the interstitial panel.
 */
#include "ads/CP_AdsManager.h"

#include "ads/PromotionPicture.h"
#include "ads/StorePage.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/web/WebClient.h"

#include <cctype>

namespace slime {

using platform::Log;

platform::Ref<CP_AdsManager> CP_AdsManager::cp;
// Entry n of interstitialPackages, interstitalLinks and bgColorsList describes the same game, so a
// removal has to touch all three at the same index.
std::vector<std::string> CP_AdsManager::interstitialPackages;
std::vector<platform::TexturePtr> CP_AdsManager::interstitalLinks;
std::vector<std::string> CP_AdsManager::bgColorsList;
// These two lists are also parallel, but bannerLinks holds addresses to download from, whereas
// interstitalLinks already holds textures.
std::vector<std::string> CP_AdsManager::bannerPackages;
std::vector<std::string> CP_AdsManager::bannerLinks;
std::int32_t CP_AdsManager::totalInterstitialLinks = 0;
std::int32_t CP_AdsManager::totalBannerLinks = 0;
std::int32_t CP_AdsManager::linkNumber = 0;
// RequestBanner increments before it reads, so -1 makes the first request use entry 0.
std::int32_t CP_AdsManager::bannerlinkNumber = -1;
std::int32_t CP_AdsManager::bannerShownID = 0;
bool CP_AdsManager::InterstitialShowed = false;
bool CP_AdsManager::BannerShowed = false;
std::int32_t CP_AdsManager::BannerFirstTime = 0;
platform::TexturePtr CP_AdsManager::LoadedInst;
platform::TexturePtr CP_AdsManager::LoadedBanner;
std::int32_t CP_AdsManager::totalSplashLinks = 0;

// Repeats the starting values of the definitions above, including the -1 of bannerlinkNumber. A
// static added there needs its line here too, or its old value survives the reset.
PLATFORM_STATIC_RESET(slime_CP_AdsManager_statics) {
    CP_AdsManager::cp.reset();
    CP_AdsManager::interstitialPackages.clear();
    CP_AdsManager::interstitalLinks.clear();
    CP_AdsManager::bgColorsList.clear();
    CP_AdsManager::bannerPackages.clear();
    CP_AdsManager::bannerLinks.clear();
    CP_AdsManager::totalInterstitialLinks = 0;
    CP_AdsManager::totalBannerLinks = 0;
    CP_AdsManager::linkNumber = 0;
    CP_AdsManager::bannerlinkNumber = -1;
    CP_AdsManager::bannerShownID = 0;
    CP_AdsManager::InterstitialShowed = false;
    CP_AdsManager::BannerShowed = false;
    CP_AdsManager::BannerFirstTime = 0;
    CP_AdsManager::LoadedInst.reset();
    CP_AdsManager::LoadedBanner.reset();
    CP_AdsManager::totalSplashLinks = 0;
}

namespace {

// The negative test matters because cursors can be below zero: bannerlinkNumber is -1 until the
// first request.
template <class T>
bool hasIndex(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// An index outside the list is ignored, so parallel lists can be trimmed with the same call even
// when one of them is shorter.
template <class T>
void eraseAt(std::vector<T>& list, int index) {
    if (hasIndex(list, index)) {
        list.erase(list.begin() + index);
    }
}

// Searches from the start after each removal, so a match formed by the removal goes too: "00xx"
// becomes "0x" and then an empty string. `what` must not be empty, since an empty match would be
// found for ever.
std::string stripAll(std::string text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what)) {
        text.erase(at, what.size());
    }
    return text;
}

// Returns 0 to 15 for either letter case and -1 for anything else. The cast to unsigned char is
// needed because tolower is undefined for negative char values.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The colour's digits once "0x" and "#" are gone, or empty when they do not make a colour: six or eight
// hex digits (the catalogue is untrusted text, and a short or odd one must not read past its end).
std::string colourDigits(std::string_view hex) {
    std::string digits = stripAll(stripAll(std::string(hex), "0x"), "#");
    if (digits.size() != 6 && digits.size() != 8) {
        return {};
    }
    for (char c : digits) {
        if (hexDigit(c) < 0) {
            return {};
        }
    }
    return digits;
}

} // namespace

// The object outlives scene loads, so cp stays usable across them. The component that awoke last
// is the one cp refers to.
void CP_AdsManager::awake() {
    platform::dontDestroyOnLoad(&gameObject());
    cp = this;
}

void CP_AdsManager::update() {
    // Several presses within the half second close one interstitial, not the next games as well.
    if (platform::Input::backKeyDown() && InterstitialShowed) {
        platform::Input::useBackKey();
        if (!isInvoking("CancelInterstitial")) {
            invoke("CancelInterstitial", 0.5f);
        }
    }
}

// Looks children up by position, so reordering them in the scene breaks the callers. A missing
// child is logged and gives null, which callers must check.
platform::GameObject* CP_AdsManager::childObject(int index, std::string_view what) const {
    platform::Transform* child = transform().child(index);
    if (child == nullptr) {
        Log::error("CP_AdsManager : no child " + std::to_string(index) + " (" + std::string(what) + ")");
        return nullptr;
    }
    return &child->gameObject();
}

// Writes its own error only when the panel exists, as childObject has already reported a missing
// panel.
platform::GameObject* CP_AdsManager::interstitialPicture() const {
    platform::GameObject* panel = childObject(2, "the interstitial panel");
    platform::Transform* picture = panel != nullptr ? panel->transform().child(0) : nullptr;
    if (panel != nullptr && picture == nullptr) {
        Log::error("CP_AdsManager : the interstitial panel has no picture child");
    }
    return picture != nullptr ? &picture->gameObject() : nullptr;
}

void CP_AdsManager::RequestInterstitial() {
    Log::info("Problem is here " + std::to_string(totalInterstitialLinks) + "  " + std::to_string(linkNumber));
    // An installed game leaves the list and the request looks again; the list only shrinks, so this ends.
    while (totalInterstitialLinks >= 1) {
        // The cursor has passed the last game. With the "Repeat" preference at "true" it wraps to
        // 0; otherwise the count becomes 0, which stops later requests at the loop condition
        // although the lists keep their entries.
        if (linkNumber >= totalInterstitialLinks) {
            if (platform::Prefs::getString("Repeat") == "true") {
                Log::info("Repeat is On");
                linkNumber = 0;
            } else {
                Log::info("Repeat is offf");
                totalInterstitialLinks = 0;
                return;
            }
        }
        // The reader may still be walking the catalogue: the count is the catalogue's, and the game at
        // this place has not been chosen yet. Nothing is prepared; the next show asks again.
        if (!hasIndex(interstitialPackages, linkNumber)) {
            return;
        }
        if (!IsAppInstalled(interstitialPackages[linkNumber])) {
            Log::info("Interstitial : " + std::to_string(linkNumber));
            LoadingInterstitial();
            return;
        }
        Log::info("if : " + std::to_string(linkNumber));
        // linkNumber stays put because the next game slides into its place. With games a, b, c and
        // linkNumber 1, removing b leaves a, c, and the next pass tests c. If c is installed too,
        // the count drops to 1 and the end-of-list branch above decides.
        eraseAt(interstitialPackages, linkNumber);
        eraseAt(interstitalLinks, linkNumber);
        eraseAt(bgColorsList, linkNumber);
        totalInterstitialLinks = static_cast<std::int32_t>(interstitalLinks.size());
        Log::info("Problem is here " + std::to_string(totalInterstitialLinks) + "  " + std::to_string(linkNumber));
    }
}

void CP_AdsManager::UpdateIntList(int index) {
    eraseAt(interstitialPackages, index);
    eraseAt(interstitalLinks, index);
    eraseAt(bgColorsList, index);
    totalInterstitialLinks = static_cast<std::int32_t>(interstitalLinks.size());
    RequestInterstitial();
}

// Clears the old picture first, so a cursor outside the list leaves nothing loaded rather than the
// previous game's picture.
void CP_AdsManager::LoadingInterstitial() {
    LoadedInst.reset();
    Log::info("Interstitial Loaded " + std::to_string(linkNumber) + "   " + std::to_string(interstitalLinks.size()));
    if (hasIndex(interstitalLinks, linkNumber)) {
        LoadedInst = interstitalLinks[linkNumber];
    }
}

// Works only while the "CPF" preference is "true". With no picture ready, this call merely
// prepares one and nothing appears until a later call.
void CP_AdsManager::ShowInterstitial() {
    if (platform::Prefs::getString("CPF") != "true") {
        return;
    }
    if (InterstitialIsLoaded()) {
        ShowCustomInterstitial();
    } else {
        RequestInterstitial();
    }
}

void CP_AdsManager::ShowCustomInterstitial() {
    Log::info("Problem is here");
    // A picture always has its package and colour beside it (the reader adds all three or none).
    if (!InterstitialIsLoaded() || !hasIndex(interstitialPackages, linkNumber)) {
        return;
    }
    Log::info("Custom InterstitialLog: market://details?id=" + interstitialPackages[linkNumber] + "    " +
              std::to_string(linkNumber));
    // Both objects are looked up before any sound or flag changes, so a missing child leaves the
    // game as it was.
    platform::GameObject* panel = childObject(2, "the interstitial panel");
    platform::GameObject* picture = interstitialPicture();
    if (panel == nullptr || picture == nullptr) {
        return;
    }
    // Each source gets its own volume back on close: a player who switched the sound off keeps it off.
    if (!InterstitialShowed) {
        muted_.clear();
        for (platform::AudioSource* source : platform::AudioSource::all()) {
            if (source->gameObject().activeInHierarchy()) {
                muted_.push_back({source, source->volume()});
                source->setVolume(0);
            }
        }
    }
    InterstitialShowed = true;
    HideBanner();
    panel->setActive(true);
    Log::info(std::to_string(linkNumber) + " = Ad ID");
    const std::string colour = hasIndex(bgColorsList, linkNumber) ? bgColorsList[linkNumber] : std::string();
    if (!isHexColor(colour)) {
        Log::error("CP_AdsManager : the background colour of " + interstitialPackages[linkNumber] +
                   " is not a hex colour; white is used");
    }
    if (auto* image = panel->getComponent<platform::Image>()) {
        image->color = hexToColor(colour);
    }
    showPromotionPicture(picture, LoadedInst, "the interstitial picture");
    LoadedInst.reset();
}

// Uses the same parsing as hexToColor, so it is false exactly when that function falls back to
// white.
bool CP_AdsManager::isHexColor(std::string_view hex) {
    return !colourDigits(hex).empty();
}

platform::Color CP_AdsManager::hexToColor(std::string_view hex) {
    const std::string d = colourDigits(hex);
    if (d.empty()) {
        return platform::Color::white();
    }
    // Joins two hex digits into one channel from 0 to 1. For "#FF8000" the pairs give 255, 128 and
    // 0, so the colour is 1.0, about 0.5 and 0.0, with alpha 1 because there is no fourth pair.
    auto byte = [&d](size_t at) { return static_cast<float>(hexDigit(d[at]) * 16 + hexDigit(d[at + 1])) / 255.0f; };
    return {byte(0), byte(2), byte(4), d.size() == 8 ? byte(6) : 1.0f};
}

// A source may have been destroyed while the interstitial was up, hence the test. Emptying the
// list means a second call changes no volumes.
void CP_AdsManager::restoreSounds() {
    for (const MutedSource& m : muted_) {
        if (m.source) {
            m.source->setVolume(m.volume);
        }
    }
    muted_.clear();
    platform::AudioListener::setEnabled(true);
}

// The store page is opened before linkNumber advances, because RequestInterstitial may then erase
// entries and the index would name another game.
void CP_AdsManager::ClickInterstitial() {
    LoadedInst.reset();
    if (hasIndex(interstitialPackages, linkNumber)) {
        openStorePage(interstitialPackages[linkNumber]);
    }
    restoreSounds();
    InterstitialShowed = false;
    linkNumber += 1;
    RequestInterstitial();
    HideInterstitial();
}

// Closes without opening a store page; update schedules it by name for the back key. The cursor
// advances before the request, so the next game is prepared instead of this one.
void CP_AdsManager::CancelInterstitial() {
    LoadedInst.reset();
    linkNumber += 1;
    Log::info("Problem is here " + std::to_string(linkNumber));
    restoreSounds();
    InterstitialShowed = false;
    HideInterstitial();
    RequestInterstitial();
}

void CP_AdsManager::HideInterstitial() {
    if (platform::GameObject* panel = childObject(2, "the interstitial panel")) {
        panel->setActive(false);
    }
}

// Advances to the next entry and wraps: with three banners the cursor runs 0, 1, 2, 0. An
// installed game is removed through UpdateBannerList, which calls back here; each round shortens
// the list, so the exchange ends at the latest when it is empty.
void CP_AdsManager::RequestBanner() {
    Log::info("Requesting Banner " + std::to_string(totalBannerLinks));
    if (totalBannerLinks <= 0) {
        return;
    }
    bannerlinkNumber += 1;
    if (bannerlinkNumber >= totalBannerLinks) {
        bannerlinkNumber = 0;
    }
    if (!hasIndex(bannerPackages, bannerlinkNumber) || !hasIndex(bannerLinks, bannerlinkNumber)) {
        return;
    }
    if (IsAppInstalled(bannerPackages[bannerlinkNumber])) {
        UpdateBannerList(bannerlinkNumber);
    } else {
        startRoutine("bannerImageLoading", bannerLinks[bannerlinkNumber]);
    }
}

void CP_AdsManager::UpdateBannerList(int index) {
    eraseAt(bannerPackages, index);
    eraseAt(bannerLinks, index);
    // The banner on the screen keeps opening its own game's page.
    if (index < bannerShownID) {
        bannerShownID -= 1;
    }
    totalBannerLinks = static_cast<std::int32_t>(bannerLinks.size());
    if (totalBannerLinks == 0) {
        cancelInvoke("ShowBanner");
        HideBanner();
    }
    RequestBanner();
}

// The address is taken by value so that the routine owns it while it waits for the download.
platform::Routine CP_AdsManager::bannerImageLoading(std::string url) {
    const platform::WebResponse r = co_await platform::Engine::current().web().getPicture(url, {}, "cp/banner");
    // A picture that did not come leaves the last one in place; the web client has said why.
    if (r.ok() && r.texture != nullptr) {
        LoadedBanner = r.texture;
        BannerFirstTime = 1;
    }
}

void CP_AdsManager::ShowBannerVisual() {
    platform::GameObject* banner = childObject(1, "the banner");
    if (banner == nullptr || !BannerIsLoaded()) {
        return;
    }
    if (showPromotionPicture(banner, LoadedBanner, "the cross-promotion banner")) {
        // Remembered separately because the next RequestBanner moves bannerlinkNumber while this
        // picture may still be on the screen; ClickBanner uses the remembered place.
        bannerShownID = bannerlinkNumber;
        BannerShowed = true;
        banner->setActive(true);
    }
}

void CP_AdsManager::ClickBanner() {
    if (hasIndex(bannerPackages, bannerShownID)) {
        openStorePage(bannerPackages[bannerShownID]);
    }
}

// Cancelling the pending ShowBanner keeps a scheduled call from bringing the banner straight back.
// LoadedBanner is kept, so the picture can be shown again without a download.
void CP_AdsManager::HideBanner() {
    BannerShowed = false;
    cancelInvoke("ShowBanner");
    if (platform::GameObject* banner = childObject(1, "the banner")) {
        banner->setActive(false);
    }
}

void CP_AdsManager::ShowSplash() {
    if (totalSplashLinks <= 0) {
        Log::info("False");
    }
}

// Needs "ShowRateUS" at 1 and "Rated" at 0; RateUs sets the latter to 1, after which the dialog no
// longer opens.
void CP_AdsManager::ShowRateUsDB() {
    if (platform::Prefs::getInt("ShowRateUS") == 1 && platform::Prefs::getInt("Rated") == 0) {
        if (rateUsDB) {
            rateUsDB->setActive(true);
        } else {
            Log::error("CP_AdsManager : no rate-us dialog (rateUsDB)");
        }
    }
}

void CP_AdsManager::CloseRateUsDB() {
    if (rateUsDB) {
        rateUsDB->setActive(false);
    }
}

void CP_AdsManager::RateUs() {
    // Asking again after the player has rated would only nag; the page counts once it has been opened.
    if (openStorePage(ratePackageId, [] { platform::Prefs::setInt("Rated", 1); })) {
        CloseRateUsDB();
    }
}

bool CP_AdsManager::IsAppInstalled(std::string_view bundleID) {
    return isPromotedAppInstalled(bundleID);
}

} // namespace slime
