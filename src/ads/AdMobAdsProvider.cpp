/*
 * Loads, shows and replaces banner, interstitial, rewarded and app-open ads, taking unit ids and
 * options from AdsManager. Initialize configures the ad service, and its callback preloads what
 * the chosen placement asks for. A full-screen load takes one id from its kind's list; a failure
 * makes tierStep try the next, a success stores the ad in a member and attaches its handlers.
 * Showing also lists the ad in onScreen_ until its closed or failed event, so a replacement can
 * load meanwhile. The static app-open flag drops before a full-screen show, and EnableAppOpenCheck
 * can raise it later.
 */
#include "ads/AdMobAdsProvider.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Screen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace slime {

using platform::Log;
using platform::ads::AdError;
using platform::ads::AdValue;

// Gate for app-open ads, shared by all providers because it is static. The three full-screen show
// methods lower it, so that coming back from an ad does not put an app-open ad on top of the next
// screen.
bool AdMobAdsProvider::_isAbleToShowAppOpenAd = true;

PLATFORM_STATIC_RESET(slime_AdMobAdsProvider_isAbleToShowAppOpenAd) {
    AdMobAdsProvider::ChangeAppOpenAppShowState(true);
}

namespace {

// The service calls back in later frames; by then the provider may be gone with its object.
template <class Body>
auto guarded(AdMobAdsProvider* provider, Body body) {
    // The provider is looked up again on each call and passed to the body as its first argument,
    // followed by the event's own arguments. Once the provider is gone the call does nothing, so
    // bodies should reach it through that argument and not capture `this`.
    return [self = platform::Ref<AdMobAdsProvider>(provider), body = std::move(body)](auto&&... args) {
        if (AdMobAdsProvider* p = self.get()) {
            body(*p, std::forward<decltype(args)>(args)...);
        }
    };
}

// For log lines: an absent response prints as the word null.
std::string responseText(const std::optional<platform::ads::ResponseInfo>& info) {
    return info ? info->toString() : std::string("null");
}

// Log wording for one kind of ad. `failed` and `loaded` are prefixes that get the error or
// response appended, while `unexpected` is a whole message.
struct LoadTexts {
    std::string failed;
    std::string unexpected;
    std::string loaded;
};

const LoadTexts kInterstitialTexts{"Interstitial ad failed to load an ad with error : ",
                                   "Unexpected error: Interstitial load event fired with null ad and null error.",
                                   "Interstitial ad loaded with response : "};
const LoadTexts kRewardedTexts{"Rewarded ad failed to load an ad with error : ",
                               "Unexpected error: Rewarded load event fired with null ad and null error.",
                               "Rewarded ad loaded with response : "};
const LoadTexts kAppOpenTexts{"App open ad failed to load an ad with error : ",
                              "Unexpected error: App open ad load event fired with  null ad and null error.",
                              "App open ad loaded with response : "};

// What the three full-screen loads share: the kind is no longer loading; a failure, or an answer with
// neither ad nor error, logs and takes the tier step. True when `ad` is to be held.
template <class Ad>
bool accepted(bool& loading, const std::shared_ptr<Ad>& ad, const AdError* error, const LoadTexts& texts,
              const std::function<void()>& tierStep) {
    // Must come before tierStep: that may start the next load at once, and stillLoading would
    // refuse it if the flag were still up.
    loading = false;
    // An error wins even if an ad came with it; such an ad is not held.
    if (error != nullptr || !ad) {
        Log::error(error != nullptr ? texts.failed + error->toString() : texts.unexpected);
        tierStep();
        return false;
    }
    Log::info(texts.loaded + responseText(ad->getResponseInfo()));
    return true;
}

// A load asked for while one of the same kind is on its way starts nothing: the answer on its way fills
// the kind, and replacing it would throw that fill away unseen (a child pressing faster than a load
// never got an ad).
bool stillLoading(bool loading, const char* what) {
    // A true result means the caller must return without touching the held ad or the tier index.
    if (loading) {
        Log::info(std::string(what) + " is still loading.");
    }
    return loading;
}

// The amount is printed as the service delivered it, with no scaling.
std::string paidText(const char* what, const AdValue& value) {
    return std::string(what) + " paid " + std::to_string(value.value) + " " + value.currencyCode + ".";
}

} // namespace

AdMobAdsProvider::AdMobAdsProvider() : IAdsProvider("AdMobAdsProvider") {}

AdMobAdsProvider::~AdMobAdsProvider() = default;

// Looks the manager up anew on each call and returns null, with a log line, when there is none.
// Callers have to handle null, as callbacks can run after the manager has gone.
AdsManager* AdMobAdsProvider::settings() const {
    AdsManager* manager = AdsManager::Instance.get();
    if (manager == nullptr) {
        Log::error("AdMobAdsProvider : no AdsManager instance to read the ad settings from");
    }
    return manager;
}

void AdMobAdsProvider::Initialize() {
    using namespace platform::ads;
    MobileAds::setiOSAppPauseOnBackground(true);
    // Asks for ad events on the main thread; the handlers below change the provider's members
    // without any locking.
    MobileAds::setRaiseAdEventsOnMainThread(true);
    // A children's game: the request configuration is set before the service starts, so that no
    // request, the preloads included, goes out without it.
    RequestConfiguration configuration;
    const AdsManager* manager = settings();
    // With no manager to ask, the strictest choice applies: child-directed treatment on, and a G
    // content rating below.
    const bool childDirected = manager == nullptr || manager->childDirectedTreatment;
    configuration.tagForChildDirectedTreatment =
        childDirected ? TagForChildDirectedTreatment::True : TagForChildDirectedTreatment::Unspecified;
    configuration.maxAdContentRating = manager != nullptr ? manager->maxAdContentRating : MaxAdContentRating::G;
    MobileAds::setRequestConfiguration(configuration);

    Log::info("Google Mobile Ads Initializing.");
    // This callback does the preloading, so no load starts from here before the service has
    // answered. A null status means failure: _isInitialized is left alone and nothing is
    // preloaded.
    MobileAds::initialize(guarded(this, [](AdMobAdsProvider& self, const InitializationStatus* status) {
        if (status == nullptr) {
            Log::error("Google Mobile Ads initialization failed.");
            return;
        }
        self._isInitialized = true;
        Log::info("Google Mobile Ads initialization complete.");
        // Read again instead of captured, because the manager seen when Initialize ran may no
        // longer exist.
        const AdsManager* manager = self.settings();
        if (manager == nullptr) {
            return;
        }
        switch (manager->admobAdPlacement) {
        case AdsManager::AdmobAdPlacements::AppOpenPlacement:
            self.LoadAppOpenAD();
            break;
        case AdsManager::AdmobAdPlacements::RewardedPlacement:
            self.LoadRewardedAD();
            break;
        case AdsManager::AdmobAdPlacements::AllPlacements:
            self.LoadRewardedAD();
            // Without AutoInitialize the banner is not preloaded here; the first ShowBannerAd call
            // then creates it.
            if (manager->gameBanner == AdsManager::GameBanner::AutoInitialize) {
                self.LoadBannerAD();
            }
            self.LoadInterstitialAD();
            self.LoadAppOpenAD();
            break;
        case AdsManager::AdmobAdPlacements::None:
            break;
        // Reached when the stored setting holds a number that matches none of the cases above.
        default:
            Log::error("AdMobAdsProvider : admobAdPlacement " +
                       std::to_string(static_cast<int>(manager->admobAdPlacement)) +
                       " is out of range; nothing is preloaded");
            break;
        }
    }));
}

// The three callbacks are ignored. True means that a banner view exists and was told to show, not
// that its ad has arrived; CheckBannerIsAvailable tells that. With no view, this starts a load and
// returns false.
bool AdMobAdsProvider::ShowBannerAd(StatusCallback, StatusCallback, StatusCallback) {
    if (_bannerView) {
        Log::info("Showing banner Ad now ....");
        _bannerView->show();
        return true;
    }
    Log::info("Banner Ad is not loaded now loading...");
    LoadBannerAD();
    return false;
}

// On false the callbacks are dropped and none of them will run; the call only starts a load, so
// the caller has to carry on by itself and ask again later.
bool AdMobAdsProvider::ShowInterstitialAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                          StatusCallback onFailedCallBack) {
    if (_interstitialAd && _interstitialAd->canShowAd()) {
        // Kept in members because the ad's event handlers were attached when it loaded, before
        // these callbacks were known.
        _onCompleteInterstitialAdCallBack = std::move(onCompleteCallBack);
        _onSkippedInterstitialAdCallBack = std::move(onSkippedCallBack);
        _onFailedInterstitialAdCallBack = std::move(onFailedCallBack);
        _isAbleToShowAppOpenAd = false;
        Log::info("Showing Interstitial AD");
        // Listed before show(), so that a closed or failed event finds the ad in onScreen_ however
        // soon it comes.
        putOnScreen(_interstitialAd);
        _interstitialAd->show();
        return true;
    }
    LoadInterstitialAD();
    return false;
}

// Only the completion callback is used. It travels inside the reward handler, not in a member, so
// it runs when the reward is granted, which may be before the ad closes.
bool AdMobAdsProvider::ShowRewardedAd(StatusCallback onCompleteCallBack, StatusCallback, StatusCallback) {
    if (_rewardedAd && _rewardedAd->canShowAd()) {
        _isAbleToShowAppOpenAd = false;
        putOnScreen(_rewardedAd);
        _rewardedAd->show(guarded(
            this, [onComplete = std::move(onCompleteCallBack)](AdMobAdsProvider& self, const platform::ads::Reward&) {
                if (onComplete) {
                    onComplete("Rewarded Completed");
                }
                // The target method is named by a string, here and in the close handlers, so
                // renaming it means changing those strings too. If the ad is still up when it
                // runs, LoadRewardedAD lets go of the ad without destroying it.
                self.invoke("EnableAppOpenCheck", 2.0f);
            }));
        return true;
    }
    Log::error("Rewarded ad is not ready yet.");
    LoadRewardedAD();
    return false;
}

void AdMobAdsProvider::LoadBannerAD() {
    const AdsManager* manager = settings();
    if (manager == nullptr) {
        return;
    }
    // The old view is destroyed before a new one is made, and the loaded flag drops with it, so
    // CheckBannerIsAvailable does not answer for an ad that is gone.
    if (_bannerView) {
        _bannerView->destroy();
        _bannerView.reset();
        _isBannerLoaded = false;
    }
    // Every setting other than Top places the banner at the bottom.
    const auto position = manager->bannerPlacement == AdsManager::BannerPlacement::Top
                              ? platform::ads::AdPosition::Top
                              : platform::ads::AdPosition::Bottom;
    _bannerView =
        std::make_shared<platform::ads::BannerView>(manager->admobBannerID, platform::ads::AdSize::banner(), position);
    // Handlers go on before loadAd, so that an early answer is not missed.
    RegisterBannerEventHandlers();
    Log::info("Loading banner ad.");
    _bannerView->loadAd(CreateAdRequest());
}

void AdMobAdsProvider::LoadInterstitialAD() {
    if (stillLoading(interstitialLoading_, "Interstitial ad")) {
        return;
    }
    // The held ad is given up before the new one is requested, so CheckInterstitialIsAvailable is
    // false until the new load succeeds. If no manager or id is found below, nothing is held
    // afterwards.
    if (_interstitialAd) {
        releaseHeld(std::move(_interstitialAd));
        _interstitialAd.reset();
    }
    Log::info("Loading interstitial ad.");
    const AdsManager* manager = settings();
    if (manager == nullptr) {
        return;
    }
    const std::string* id = tierEntry(manager->admobInterstitialID, _interstitialTierIndex, "interstitial");
    if (id == nullptr) {
        return;
    }
    // Raised only after the early returns above. Raised sooner, a return without a request would
    // leave it up with no answer to clear it, and later loads would be refused.
    interstitialLoading_ = true;
    platform::ads::InterstitialAd::load(
        *id, CreateAdRequest(),
        guarded(this, [](AdMobAdsProvider& self, std::shared_ptr<platform::ads::InterstitialAd> ad,
                         const AdError* error) {
            // Capturing self by reference is fine because accepted runs this step before it
            // returns. The index is left alone on success, so the next interstitial load starts at
            // the id that last filled.
            const auto step = [&self] {
                const AdsManager* manager = self.settings();
                self.tierStep(self._interstitialTierIndex, manager != nullptr ? &manager->admobInterstitialID : nullptr,
                              &AdMobAdsProvider::LoadInterstitialAD);
            };
            if (accepted(self.interstitialLoading_, ad, error, kInterstitialTexts, step)) {
                self._interstitialAd = ad;
                self.RegisterInterstitialEventHandlers(ad);
            }
        }));
}

void AdMobAdsProvider::LoadRewardedAD() {
    if (stillLoading(rewardedLoading_, "Rewarded ad")) {
        return;
    }
    if (_rewardedAd) {
        // A rewarded ad can still be up here, since the reward event schedules a reload that may
        // run before the ad is closed.
        Log::info(isOnScreen(_rewardedAd.get()) ? "Releasing rewarded ad; it is on the screen until it closes."
                                                : "Destroying rewarded ad.");
        releaseHeld(std::move(_rewardedAd));
        _rewardedAd.reset();
    }
    Log::info("Loading rewarded ad.");
    const AdsManager* manager = settings();
    if (manager == nullptr) {
        return;
    }
    const std::string* id = tierEntry(manager->admobRewardedID, _rewardTierIndex, "rewarded");
    if (id == nullptr) {
        return;
    }
    rewardedLoading_ = true;
    platform::ads::RewardedAd::load(
        *id, CreateAdRequest(),
        guarded(this, [](AdMobAdsProvider& self, std::shared_ptr<platform::ads::RewardedAd> ad, const AdError* error) {
            // Same stepping as for interstitials, with the rewarded list and its own index, so one
            // kind's failures do not move the other's place.
            const auto step = [&self] {
                const AdsManager* manager = self.settings();
                self.tierStep(self._rewardTierIndex, manager != nullptr ? &manager->admobRewardedID : nullptr,
                              &AdMobAdsProvider::LoadRewardedAD);
            };
            if (accepted(self.rewardedLoading_, ad, error, kRewardedTexts, step)) {
                self._rewardedAd = ad;
                self.RegisterRewardedADEventHandlers(ad);
            }
        }));
}

void AdMobAdsProvider::LoadAppOpenAD() {
    if (stillLoading(appOpenLoading_, "App open ad")) {
        return;
    }
    if (_appOpenAd) {
        releaseHeld(std::move(_appOpenAd));
        _appOpenAd.reset();
    }
    Log::info("Loading app open ad.");
    const AdsManager* manager = settings();
    if (manager == nullptr) {
        return;
    }
    const std::string* id = tierEntry(manager->admobAppOpenID, _appOpenTierIndex, "app open");
    if (id == nullptr) {
        return;
    }
    // Chosen from the screen's shape at load time; a square screen counts as portrait.
    const auto orientation = platform::Screen::height() >= platform::Screen::width()
                                 ? platform::ads::ScreenOrientation::Portrait
                                 : platform::ads::ScreenOrientation::LandscapeLeft;
    appOpenLoading_ = true;
    platform::ads::AppOpenAd::load(
        *id, orientation, CreateAdRequest(),
        guarded(this, [](AdMobAdsProvider& self, std::shared_ptr<platform::ads::AppOpenAd> ad, const AdError* error) {
            const auto step = [&self] {
                const AdsManager* manager = self.settings();
                self.tierStep(self._appOpenTierIndex, manager != nullptr ? &manager->admobAppOpenID : nullptr,
                              &AdMobAdsProvider::LoadAppOpenAD);
            };
            if (!accepted(self.appOpenLoading_, ad, error, kAppOpenTexts, step)) {
                return;
            }
            self._appOpenAd = ad;
            // On success the app-open ids rotate, unlike the other kinds.
            const AdsManager* manager = self.settings();
            // With two ids, a fill from id 0 moves the index to 1, and a fill from id 1 moves it
            // to 2, which wraps to 0. This comes before ShowAppOpenAD below, which may start
            // another load that reads the index. Without a manager the list size is unknown, so
            // the index returns to 0.
            self._appOpenTierIndex += 1;
            if (manager == nullptr ||
                self._appOpenTierIndex >= static_cast<std::int32_t>(manager->admobAppOpenID.size())) {
                self._appOpenTierIndex = 0;
            }
            // Attached before the possible show below, so that its opened, closed or failed events
            // are handled.
            self.RegisterAppOpenADEventHandlers(ad);
            // Shows the ad as soon as it loads, the first time this is allowed. If the manager
            // says the scene has already switched, the flag stays down and the ad is just held. It
            // is set before the show, so that later fills wait for OnReturnToApp or another
            // caller.
            if (!self._showAppOpenOnFirstOpen && manager != nullptr && !manager->isSceneSwitchedForAppOpen) {
                self._showAppOpenOnFirstOpen = true;
                self.ShowAppOpenAD();
            }
        }));
}

// Also false while a replacement is loading, because the load gives up the old ad first.
bool AdMobAdsProvider::CheckRewardIsAvailable() {
    return _rewardedAd && _rewardedAd->canShowAd();
}

bool AdMobAdsProvider::CheckInterstitialIsAvailable() {
    return _interstitialAd && _interstitialAd->canShowAd();
}

bool AdMobAdsProvider::IsRewardedAdLoading() {
    return rewardedLoading_;
}

// Follows the banner's loaded event, not the existence of a view, so it can be false while
// ShowBannerAd returns true.
bool AdMobAdsProvider::CheckBannerIsAvailable() {
    return _isBannerLoaded;
}

// Keeps the view and its ad, and leaves the loaded flag as it is, so CheckBannerIsAvailable does
// not tell a hidden banner from a visible one.
void AdMobAdsProvider::HideBanner() {
    if (_bannerView) {
        _bannerView->hide();
    }
}

// Undoes HideBanner. Unlike ShowBannerAd it does not create a banner when there is none.
void AdMobAdsProvider::ShowHideBanner() {
    if (_bannerView) {
        _bannerView->show();
    }
}

// Can be called with no banner present. Afterwards ShowBannerAd builds a new view.
void AdMobAdsProvider::DestroyBanner() {
    _isBannerLoaded = false;
    if (_bannerView) {
        _bannerView->destroy();
        _bannerView.reset();
    }
    Log::info("Banner is destroyed");
}

platform::ads::AdRequest AdMobAdsProvider::CreateAdRequest() const {
    return {};
}

// The flag is lowered before the show, so a return to the app during the ad does not ask for
// another. When the ad cannot be shown, a load starts for a later attempt, unless one is already
// on its way.
void AdMobAdsProvider::ShowAppOpenAD() {
    if (_isAbleToShowAppOpenAd && _appOpenAd && _appOpenAd->canShowAd()) {
        _isAbleToShowAppOpenAd = false;
        Log::info("Showing App Open AD");
        putOnScreen(_appOpenAd);
        _appOpenAd->show();
        return;
    }
    LoadAppOpenAD();
    Log::error("App open ad is not ready yet.");
}

// Runs after a full-screen ad, scheduled through invoke by the reward or close handlers, and
// refills the ads that may have been used up.
void AdMobAdsProvider::EnableAppOpenCheck() {
    Log::info("MY LOG: Activating App Open Check");
    const AdsManager* manager = settings();
    if (manager == nullptr) {
        return;
    }
    // In the rewarded-only placement the other kinds are not refilled and the app-open flag is
    // left as it is.
    if (manager->admobAdPlacement == AdsManager::AdmobAdPlacements::RewardedPlacement) {
        LoadRewardedAD();
        return;
    }
    _isAbleToShowAppOpenAd = true;
    LoadRewardedAD();
    LoadInterstitialAD();
}

void AdMobAdsProvider::ChangeAppOpenAppShowState(bool state) {
    _isAbleToShowAppOpenAd = state;
}

// Needs _bannerView to be set. Handlers that only write a log line capture nothing and so need no
// guard.
void AdMobAdsProvider::RegisterBannerEventHandlers() {
    platform::ads::BannerView& view = *_bannerView;
    view.onBannerAdLoaded += guarded(this, [](AdMobAdsProvider& self) {
        // Reads the provider's current view instead of capturing one; it may have been destroyed
        // by then, and the log prints null for the response.
        Log::info("Banner view loaded an ad with response : " +
                  responseText(self._bannerView ? self._bannerView->getResponseInfo() : std::nullopt));
        self._isBannerLoaded = true;
    });
    view.onBannerAdLoadFailed +=
        [](const AdError& error) { Log::error("Banner view failed to load an ad with error : " + error.toString()); };
    view.onAdPaid += [](const AdValue& value) { Log::info(paidText("Banner view", value)); };
    view.onAdImpressionRecorded += [] { Log::info("Banner view recorded an impression."); };
    view.onAdClicked += [] { Log::info("Banner view was clicked."); };
    view.onAdFullScreenContentOpened += [] { Log::info("Banner view full screen content opened."); };
    view.onAdFullScreenContentClosed += [] { Log::info("Banner view full screen content closed."); };
}

void AdMobAdsProvider::RegisterInterstitialEventHandlers(const std::shared_ptr<platform::ads::InterstitialAd>& ad) {
    // A plain pointer, used only to compare identities. Capturing the shared_ptr in the ad's own
    // handlers would make the ad keep itself alive.
    const platform::ads::FullScreenAd* raw = ad.get();
    ad->onAdPaid += [](const AdValue& value) { Log::info(paidText("Interstitial ad", value)); };
    ad->onAdImpressionRecorded += [] { Log::info("Interstitial ad recorded an impression."); };
    ad->onAdClicked += [] { Log::info("Interstitial ad was clicked."); };
    ad->onAdFullScreenContentOpened += [] { Log::info("Interstitial ad full screen content opened."); };
    ad->onAdFullScreenContentClosed += guarded(this, [raw](AdMobAdsProvider& self) {
        // Done before the caller's callback runs, so that the manager has already been told the ad
        // is gone and the callback may start another load or show.
        self.takeOffScreen(raw, true);
        Log::info("Interstitial ad full screen content closed.");
        // Cleared before the call, so a caller that asks for the next interstitial keeps its callbacks.
        const StatusCallback onComplete = std::move(self._onCompleteInterstitialAdCallBack);
        // A moved-from std::function may still hold something, so it is emptied explicitly. All
        // three go together because they belong to one show.
        self._onCompleteInterstitialAdCallBack = {};
        self._onSkippedInterstitialAdCallBack = {};
        self._onFailedInterstitialAdCallBack = {};
        if (onComplete) {
            onComplete("Interstitial Shown");
        }
        self.invoke("EnableAppOpenCheck", 1.0f);
    });
    ad->onAdFullScreenContentFailed += guarded(this, [raw](AdMobAdsProvider& self, const AdError& error) {
        self.takeOffScreen(raw, false);
        Log::error("Interstitial ad failed to open full screen content with error : " + error.toString());
        // Moved out and cleared before it is called, as in the close handler, so that callbacks
        // given by a new show inside it survive.
        const StatusCallback onFailed = std::move(self._onFailedInterstitialAdCallBack);
        self._onCompleteInterstitialAdCallBack = {};
        self._onSkippedInterstitialAdCallBack = {};
        self._onFailedInterstitialAdCallBack = {};
        if (onFailed) {
            onFailed("Interstitial Failed To Show");
        }
    });
}

void AdMobAdsProvider::RegisterRewardedADEventHandlers(const std::shared_ptr<platform::ads::RewardedAd>& ad) {
    const platform::ads::FullScreenAd* raw = ad.get();
    ad->onAdPaid += [](const AdValue& value) { Log::info(paidText("Rewarded ad", value)); };
    ad->onAdImpressionRecorded += [] { Log::info("Rewarded ad recorded an impression."); };
    ad->onAdClicked += [] { Log::info("Rewarded ad was clicked."); };
    ad->onAdFullScreenContentOpened += [] { Log::info("Rewarded ad full screen content opened."); };
    // Completion is not reported here; the handler passed to show() in ShowRewardedAd does that
    // when the reward is granted.
    ad->onAdFullScreenContentClosed += guarded(this, [raw](AdMobAdsProvider& self) {
        self.takeOffScreen(raw, true);
        Log::info("Rewarded ad full screen content closed.");
    });
    ad->onAdFullScreenContentFailed += guarded(this, [raw](AdMobAdsProvider& self, const AdError& error) {
        self.takeOffScreen(raw, false);
        Log::error("Rewarded ad failed to open full screen content with error : " + error.toString());
    });
}

void AdMobAdsProvider::RegisterAppOpenADEventHandlers(const std::shared_ptr<platform::ads::AppOpenAd>& ad) {
    const platform::ads::FullScreenAd* raw = ad.get();
    ad->onAdPaid += [](const AdValue& value) { Log::info(paidText("App open ad", value)); };
    ad->onAdImpressionRecorded += [] { Log::info("App open ad recorded an impression."); };
    ad->onAdClicked += [] { Log::info("App open ad was clicked."); };
    ad->onAdFullScreenContentOpened += [] { Log::info("App open ad full screen content opened."); };
    ad->onAdFullScreenContentClosed += guarded(this, [raw](AdMobAdsProvider& self) {
        // Taken off the screen list first. The ad is still held by _appOpenAd at this point, so it
        // is LoadAppOpenAD below that destroys it when it makes room for the next one.
        self.takeOffScreen(raw, true);
        Log::info("App open ad full screen content closed.");
        self.invoke("EnableAppOpenCheck", 2.0f);
        self.LoadAppOpenAD();
    });
    ad->onAdFullScreenContentFailed += guarded(this, [raw](AdMobAdsProvider& self, const AdError& error) {
        self.takeOffScreen(raw, false);
        Log::error("App open ad failed to open full screen content with error : " + error.toString());
    });
}

void AdMobAdsProvider::OnReturnToApp() {
    // Checked here although ShowAppOpenAD checks it too: with the flag down, that method would go
    // on to LoadAppOpenAD, which gives up a held ad that could still be shown later.
    if (_isAbleToShowAppOpenAd) {
        ShowAppOpenAD();
    }
}

// Picks the id to request and repairs the caller's index in place: with two ids left, an index of
// 2 becomes 0. The result points into the manager's own list, so use it at once and do not store
// it.
const std::string* AdMobAdsProvider::tierEntry(const std::vector<std::string>& ids, std::int32_t& index,
                                               const char* kind) const {
    if (ids.empty()) {
        Log::error(std::string("AdMobAdsProvider : the ") + kind + " ad unit id list is empty; nothing is loaded");
        return nullptr;
    }
    // The list is build data and may have shrunk since the index moved on.
    if (index < 0 || index >= static_cast<std::int32_t>(ids.size())) {
        index = 0;
    }
    return &ids[static_cast<size_t>(index)];
}

// Moves to the next id after a failure and loads again at once. With three ids and index 0,
// failures lead to loads at 1 and 2; the third makes the index 3, which resets to 0 and ends the
// retries until someone asks for a load. A null list, meaning no manager, also resets and stops.
void AdMobAdsProvider::tierStep(std::int32_t& index, const std::vector<std::string>* ids,
                                void (AdMobAdsProvider::*load)()) {
    index += 1;
    if (ids != nullptr && index < static_cast<std::int32_t>(ids->size())) {
        (this->*load)();
        return;
    }
    index = 0;
}

// The list shares ownership, so an ad stays alive while it is up even if its member has been given
// to a replacement.
void AdMobAdsProvider::putOnScreen(std::shared_ptr<platform::ads::FullScreenAd> ad) {
    onScreen_.push_back(std::move(ad));
    if (AdsManager* manager = AdsManager::Instance.get()) {
        manager->NoteFullScreenAdShown();
    }
}

// Called from the closed event with `seen` true and from the failed-to-open event with false; the
// value is passed on to the manager.
void AdMobAdsProvider::takeOffScreen(const platform::ads::FullScreenAd* ad, bool seen) {
    const auto it = std::find_if(onScreen_.begin(), onScreen_.end(), [ad](const auto& up) { return up.get() == ad; });
    // An ad that is not listed has already been taken off, so a repeated event does not tell the
    // manager twice.
    if (it == onScreen_.end()) {
        return;
    }
    if (AdsManager* manager = AdsManager::Instance.get()) {
        manager->NoteFullScreenAdGone(seen);
    }
    // Moved out before the erase, so the ad survives until the end of this method even if the list
    // was its last owner.
    const std::shared_ptr<platform::ads::FullScreenAd> up = std::move(*it);
    onScreen_.erase(it);
    // A held ad is left for its next load to release. One that was replaced while up has no member
    // left: if ad A is showing and LoadRewardedAD drops it, A stays listed, and its close event
    // ends here with destroy().
    const bool held =
        up.get() == _interstitialAd.get() || up.get() == _rewardedAd.get() || up.get() == _appOpenAd.get();
    if (!held) {
        up->destroy();
    }
}

bool AdMobAdsProvider::isOnScreen(const platform::ads::FullScreenAd* ad) const {
    return std::any_of(onScreen_.begin(), onScreen_.end(), [ad](const auto& up) { return up.get() == ad; });
}

// The counterpart of takeOffScreen: an ad not on the screen is destroyed now, and one still up is
// left to its closed or failed event. Needs a non-null ad, which the load methods check before
// calling.
void AdMobAdsProvider::releaseHeld(std::shared_ptr<platform::ads::FullScreenAd> held) {
    if (!isOnScreen(held.get())) {
        held->destroy();
    }
}

} // namespace slime
