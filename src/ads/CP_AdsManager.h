#pragma once

// The cross-promotion display manager: shows the studio's other games full screen (the cross-promotion
// interstitial), prepares their banner pictures, offers the rate-us dialog, and answers whether a game
// is installed. One manager lives in scene 0 and survives every load (`cp`, set when it awakes, empty
// again once its object is gone).
//
// The catalogue reader (FetchAdsData) fills the shared lists below at the start of every run: package
// ids, downloaded interstitial pictures and background colours, index-aligned, and the banner games'
// package ids and picture addresses. The manager prepares one interstitial game at a time, in list order,
// skipping installed games (they leave the lists the first time they are met); a tap or a close moves on
// to the next, and after the last game the pass starts again only when the stored text "Repeat" is "true".
//
// Its object's children are used by index, as the scene lays them out: child 1 is the banner, child 2
// the interstitial panel (an image coloured with the game's background colour) and child 0 of child 2
// the picture. While the interstitial is up every other sound of the game is silent; closing it gives
// each source back the volume it had. Every store page goes through the parental gate (StorePage.h).
// The device back key closes the interstitial half a second later (and the menu does not quit under it).
// Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/routine/Operations.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AudioSource;
class GameObject;
} // namespace platform

namespace slime {

class CP_AdsManager : public platform::Component {
    PLATFORM_OPERATIONS(CP_AdsManager, PLATFORM_OP(CP_AdsManager, CancelInterstitial),
                        PLATFORM_OP(CP_AdsManager, ShowBanner), PLATFORM_OP(CP_AdsManager, bannerImageLoading))
public:
    /// The live instance; empty until a manager awakes and after its object is destroyed.
    static platform::Ref<CP_AdsManager> cp;

    /// Package ids of the interstitial games, in catalogue order.
    static std::vector<std::string> interstitialPackages;
    /// Their downloaded pictures, in the same order.
    static std::vector<platform::TexturePtr> interstitalLinks;
    /// Their background colours as hex text, in the same order.
    static std::vector<std::string> bgColorsList;
    /// Package ids of the banner games.
    static std::vector<std::string> bannerPackages;
    /// Picture addresses of the banner games, in the same order.
    static std::vector<std::string> bannerLinks;
    static std::int32_t totalInterstitialLinks;
    static std::int32_t totalBannerLinks;
    /// Index of the interstitial game being prepared.
    static std::int32_t linkNumber;
    /// Index of the banner game last requested; -1 before the first.
    static std::int32_t bannerlinkNumber;
    /// Index of the banner game a banner tap opens.
    static std::int32_t bannerShownID;
    /// True while the cross-promotion interstitial panel is on the screen.
    static bool InterstitialShowed;
    static bool BannerShowed;
    /// 1 once the first banner picture of the run has arrived.
    static std::int32_t BannerFirstTime;
    /// The picture of the prepared interstitial; empty when none is prepared.
    static platform::TexturePtr LoadedInst;
    /// The last downloaded banner picture.
    static platform::TexturePtr LoadedBanner;
    /// The manager's own splash count; nothing fills it.
    static std::int32_t totalSplashLinks;

    /// The rate-us dialog.
    platform::Ref<platform::GameObject> rateUsDB;
    /// This game's own package id: the store page the rate-us dialog opens.
    std::string ratePackageId;

    /// Prepares the interstitial game at linkNumber (skipping installed ones); ends the pass after the last.
    void RequestInterstitial();
    /// Takes the picture at linkNumber as the prepared one, if there is one.
    void LoadingInterstitial();
    /// Whether a picture is prepared.
    bool InterstitialIsLoaded() const { return LoadedInst != nullptr; }
    /// With "CPF" = "true": shows the prepared interstitial, or prepares one when none is.
    void ShowInterstitial();
    /// Puts the prepared picture on the screen on its background colour and silences the other sounds.
    void ShowCustomInterstitial();
    /// "#RRGGBB", "0xRRGGBBAA" ... as a colour (alpha 255 unless eight digits); opaque white for text
    /// that does not hold six or eight hex digits.
    static platform::Color hexToColor(std::string_view hex);
    /// True for text hexToColor reads as a colour of its own.
    static bool isHexColor(std::string_view hex);
    /// Whether the cross-promotion interstitial is up (InterstitialShowed).
    bool InterstitialShowing() const { return InterstitialShowed; }
    /// The picture's tap: the game's store page behind the parental gate, then the next game.
    void ClickInterstitial();
    /// The close button (or the back key): the next game is prepared.
    void CancelInterstitial();
    /// Hides the interstitial panel.
    void HideInterstitial();
    /// Drops the interstitial game at index (installed) and prepares again.
    void UpdateIntList(int index);

    /// Moves to the next banner game (skipping installed ones) and downloads its picture.
    void RequestBanner();
    /// Downloads a banner picture into LoadedBanner.
    platform::Routine bannerImageLoading(std::string url);
    /// Whether a banner picture is loaded.
    bool BannerIsLoaded() const { return LoadedBanner != nullptr; }
    /// Does nothing: banners are shown by the scene's own control.
    void ShowBanner() {}
    /// Shows the banner object with the loaded banner picture.
    void ShowBannerVisual();
    bool BannerShowing() const { return BannerShowed; }
    /// The banner's tap: the banner game's store page behind the parental gate.
    void ClickBanner();
    /// Hides the banner.
    void HideBanner();
    /// Drops the banner game at index (installed) and requests again.
    void UpdateBannerList(int index);

    /// The manager has no splash list of its own: it writes "False".
    void ShowSplash();
    /// Shows the rate-us dialog when the stored int "ShowRateUS" is 1 and "Rated" is 0.
    void ShowRateUsDB();
    /// Hides the rate-us dialog.
    void CloseRateUsDB();
    /// The rate button: this game's store page behind the parental gate; a passed gate stores "Rated" = 1.
    void RateUs();

    /// Whether the app with this package id is installed; writes "App Is Installed" after asking.
    static bool IsAppInstalled(std::string_view bundleID);

protected:
    void awake() override;
    void update() override;

private:
    platform::GameObject* childObject(int index, std::string_view what) const;
    platform::GameObject* interstitialPicture() const;
    void restoreSounds();

    struct MutedSource {
        platform::Ref<platform::AudioSource> source;
        float volume = 1;
    };
    std::vector<MutedSource> muted_;
};

} // namespace slime
