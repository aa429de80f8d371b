#pragma once

// Cross-promotion of the studio's other games from a JSON catalogue of its own (catalogue/
// CrossPromotionData.h): a full-screen interstitial with a random game's picture and a banner that
// shows another random game every bannerRefreshTime seconds. A press on either opens that game's store
// page behind the parental gate (StorePage.h).
//
//     manager->_plistLink = "https://studio.example/cp.json";   // or crossPromotion.catalogueLink
//     manager->LoadCrossPromotionData();                        // the copy on disk, else the server
//     ...
//     if (manager->IsCrossPromotionInterstitialIsLoaded()) manager->ShowCrossPromotionInterstitialAD(done, {}, {});
//
// Loading. The first run fetches the catalogue, keeps a copy of its text (the NRBF layout of
// catalogue/NrbfString.h) and every picture as a PNG in the cache folder
// <data folder>/CrossPromotionData/<_accountName>/ (made when first needed): "CommonLink.save",
// "Interstitial<i>.png", "Banner<i>.png", named by the catalogue index alone. Later runs read all of it
// from there without a request; a picture missing from the cache is fetched again. Games already
// installed and this app itself (platform::ownPackageId) are skipped. One routine per kind walks the
// entries one request at a time; when every entry is walked and at least one picture came in, the kind
// is ready.
//
// Failures. A request that fails for a reason that may pass (no connection, a timeout, an HTTP error)
// is tried again after a wait of the `retry` policy (platform::Backoff, real time); once its tries are
// spent the catalogue is given up for the run, or the picture is left out and the walk goes on. A
// catalogue that is not JSON is not kept; a picture that is not one, or an address the client refuses,
// is left out at once. Entries the catalogue reader sets aside and every failure write one error line.
// _accountName must be a plain folder name, so the cache stays inside the data folder.
//
// Sound. While the interstitial is up every audio source is silent; closing it (or pressing it) gives
// each source the volume it had, so a player who switched sound off keeps it off. The ads facade hears
// of it going up and coming down as of any full-screen ad, so its interstitial cap counts it.
//
// The manager stores itself in Instance when it awakes. Main thread only.

#include "ads/IAdsProvider.h"
#include "ads/catalogue/CrossPromotionData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"
#include "platform/web/Backoff.h"
#include "platform/web/WebResponse.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class AudioSource;
class GameObject;
class Image;
} // namespace platform

namespace slime {

class CrossPromotionManager : public platform::Component {
    PLATFORM_OPERATIONS(CrossPromotionManager, PLATFORM_OP(CrossPromotionManager, LoadDataFileFromServer),
                        PLATFORM_OP(CrossPromotionManager, LoadingCrossPromotionInterstitialADImageFromServer),
                        PLATFORM_OP(CrossPromotionManager, LoadingCrossPromotionInterstitialADImageFromLocal),
                        PLATFORM_OP(CrossPromotionManager, LoadingCrossPromotionBannerADImageFromServer),
                        PLATFORM_OP(CrossPromotionManager, LoadingCrossPromotionBannerADImageFromLocal),
                        PLATFORM_OP(CrossPromotionManager, RefreshCrossPromotionBannerAD))

public:
    /// The status the interstitial's callback gets when it closes or is pressed.
    static constexpr const char* kInterstitialStatus = "Cross-promotion Interstitial";

    /// The live manager; empty until one awakes and once its object is gone.
    static platform::Ref<CrossPromotionManager> Instance;

    /// The interstitial panel, hidden until shown.
    platform::Ref<platform::GameObject> interstitialADGameObject;
    /// Shows the interstitial's picture.
    platform::Ref<platform::Image> interstitialADImage;
    /// The banner places at the screen's top and bottom edges.
    platform::Ref<platform::Image> topBannerADGameObject;
    platform::Ref<platform::Image> bottomBannerADGameObject;
    /// The place in use: the edge the ads facade puts its banner at, the bottom without a facade.
    platform::Ref<platform::Image> _bannerADGameObject;

    /// The catalogue's address; the build setting crossPromotion.catalogueLink when the manager awakes.
    std::string _plistLink;
    /// The cache's folder name; the build setting crossPromotion.accountName when the manager awakes.
    std::string _accountName;
    /// The catalogue copy's full path, set by LoadCrossPromotionData.
    std::filesystem::path _crossPromotionCommonLinkPath;
    /// The catalogue as read.
    CrossPromotionData crossPromotionData;

    /// Texture names of the pictures kept, index-aligned with the package ids below.
    std::vector<std::string> interstitialSprites;
    std::vector<std::string> bannerSprites;
    std::vector<std::string> bannerStoreID;
    std::vector<std::string> interstitialStoreID;

    /// When to try a failed request again; tests shorten it.
    platform::BackoffDef retry{};
    /// Limits of every request; tests shorten the timeouts.
    platform::WebLimits limits{};

    /// Keeps the callback, which runs once the catalogue has been read (from the copy or the server).
    void Initialize(std::function<void()> onInitialized);
    /// Reads the catalogue from its copy when there is one, else from the server. Once per manager.
    void LoadCrossPromotionData();
    /// Fetches the catalogue, keeps a copy and starts the picture walks from the server.
    platform::Routine LoadDataFileFromServer();
    /// Reads the copy and starts the picture walks from the cache; a copy that cannot be read: the server.
    void LoadDataFileFromLocal();
    /// The catalogue in `jsonString`; nothing (one error line) when it is not one. Set-aside entries:
    /// one error line each.
    std::optional<CrossPromotionData> JsonConverter(std::string_view jsonString) const;

    /// Starts the interstitial walk from the server.
    void LoadCrossPromotionInterstitialADFromServer();
    platform::Routine LoadingCrossPromotionInterstitialADImageFromServer();
    platform::Routine LoadingCrossPromotionInterstitialADImageFromLocal();
    /// Puts a random game's picture up, silences every audio source and hides the banner; not ready:
    /// one line and nothing shown.
    void ShowCrossPromotionInterstitialAD(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                          StatusCallback onFailedCallBack);
    /// The picture was pressed: the game's store page behind the gate, and the interstitial closes.
    void OnCrossPromotionInterstitialADClicked();
    /// The close control: the interstitial goes and the facade's banner comes back.
    void OnCrossPromotionInterstitialADClosed();
    bool IsCrossPromotionInterstitialIsLoaded() const { return _isCrossPromotionInterstitialReady; }
    /// True while the interstitial panel is up.
    bool IsInterstitialShowing() const;

    /// Starts the banner walk from the server.
    void LoadCrossPromotionBannerADFromServer();
    platform::Routine LoadingCrossPromotionBannerADImageFromServer();
    platform::Routine LoadingCrossPromotionBannerADImageFromLocal();
    /// When the banner is ready: a first picture after 0.1 s, another every bannerRefreshTime seconds.
    void ShowCrossPromotionBannerAD();
    /// Puts a random banner picture into the banner place.
    void RefreshCrossPromotionBannerAD();
    /// The banner was pressed: the store page of the game it shows, behind the gate.
    void OnCrossPromotionBannerClicked();
    bool IsCrossPromotionBannerIsLoaded() const { return _isCrossPromotionBannerReady; }
    /// Stops the refresh and hides the banner place.
    void HideCrossPromotionBanner();

    /// Whether the game with this package id is on the device.
    bool IsAppInstalled(std::string_view bundleID) const;

    /// The cache folder: <data folder>/CrossPromotionData/<_accountName>; nothing when the account name
    /// is not a plain folder name.
    std::optional<std::filesystem::path> cacheFolder() const;
    /// True for a name that is one folder inside another: no separator, not "." or "..", no control
    /// character, at most 64 bytes; empty is allowed (the cache is then CrossPromotionData itself).
    static bool isFolderName(std::string_view name);

protected:
    void awake() override;

private:
    enum class Kind { Interstitial, Banner };
    enum class Source { Server, Local };

    /// Sets _crossPromotionCommonLinkPath from the account name; false (one error line) when it is not a
    /// folder name.
    bool settleCachePath();
    platform::Routine walkPictures(Kind kind, Source source);
    void startWalks(Source source);
    /// Reads a cached picture into a texture of this name; nullptr when it is missing or broken.
    platform::TexturePtr readCachedPicture(const std::filesystem::path& file, const std::string& name) const;
    void keepPicture(Kind kind, const std::string& storeId, const platform::TexturePtr& texture);
    /// Runs the callback Initialize kept, once.
    void notifyInitialized();
    void restoreVolumes();
    void closeInterstitial();
    void showFacadeBanner() const;

    StatusCallback _onCompleteInterstitialAdCallBack;
    StatusCallback _onFailedInterstitialAdCallBack;
    StatusCallback _onSkippedInterstitialAdCallBack;
    std::function<void()> onInitialized_;

    std::int32_t _interstitialADCounter = 0;
    std::int32_t _bannerADCounter = 0;
    std::int32_t _currentInterstitialADIndex = 0;
    std::int32_t _currentBannerADIndex = 0;
    bool _isCrossPromotionInterstitialReady = false;
    bool _isCrossPromotionBannerReady = false;

    bool loadStarted_ = false;
    bool notedToFacade_ = false; ///< the facade was told the interstitial went up
    /// Each source's volume before the interstitial silenced it.
    std::vector<std::pair<platform::Ref<platform::AudioSource>, float>> silenced_;
};

} // namespace slime
