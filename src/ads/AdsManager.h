#pragma once

// The ads facade: the one entry point through which every scene asks for advertisements. A single
// instance lives on an object of the first scene, survives every later scene load, holds the build's
// advertising settings and forwards each request to one provider behind IAdsProvider.
//
//     AdsManager::Instance->ShowInterstitial({}, {}, {}, "");     // loading screens
//     AdsManager::Instance->ShowRewardAd(onUnlocked, {}, {}, ""); // rewarded buttons
//     AdsManager::Instance->ShowBanner({}, {}, {});               // activity panels
//
// When the component awakes it becomes the instance (a second one destroys its own object), then shows
// the consent dialog or starts advertising at once: InitializeAds adds the AdMob provider to the same
// object, initialises it and, when so configured, schedules the move to the main menu. The scene
// builder fills the public fields before the component awakes. Every operation but the consent answer
// first checks the account: with Account::None it writes "No Account Selected!" and does nothing, and
// advertising never starts (no provider, no request, no ad on the screen), while the move to the main
// menu still runs. Calls made before a provider exists do nothing and the checks answer false.
//
// Two rules of its own for a children's game: no interstitial within minSecondsBetweenInterstitials of
// the last full-screen ad (the provider reports each one going up and coming down), and no app-open ad
// when the player comes back from a page the game itself opened (platform/device/SentOut.h): the facade
// takes every focus return and passes only the player's own returns on to the provider. Main thread only.

#include "ads/IAdsProvider.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace slime {

class AdsManager : public platform::Component {
    PLATFORM_OPERATIONS(AdsManager, PLATFORM_OP(AdsManager, LoadMainScene))

public:
    /// Which ad kinds the AdMob provider preloads once its service is up.
    enum class AdmobAdPlacements { AppOpenPlacement = 0, RewardedPlacement = 1, AllPlacements = 2, None = 3 };
    /// The store account of the build; only None has an effect: it blocks the ad operations.
    enum class Account { GooglePlay = 0, AppStore = 1, Amazon = 2, None = 3 };
    /// Whether the standard banner is loaded when the provider starts; only AutoInitialize does.
    enum class GameBanner { AutoInitialize = 1, ManualInitialize = 2, Disable = 3 };
    /// The screen edge of the standard banner.
    enum class BannerPlacement { Top = 0, Bottom = 1 };
    /// Whether the facade itself moves from scene 0 to the main menu.
    enum class SplashSceneSwitcher { Enable = 0, Disable = 1 };
    /// Whether the consent dialog is shown before ads start.
    enum class UserConsent { ShowConsent = 0, None = 1 };

    /// Builds a copy of an object into a scene and returns its root (the consent dialog's template). The
    /// facade runs it inside a build scope, so the copy's components awake once it is filled in.
    using ObjectTemplate = std::function<platform::GameObject*(platform::Scene&)>;

    /// The single instance; empty until a facade awakes, and again once its object is gone.
    static platform::Ref<AdsManager> Instance;

    /// Ad unit id of the standard banner.
    std::string admobBannerID;
    /// Ad unit id of the 250 x 250 rectangle banner.
    std::string admobRectBannerID;
    /// Interstitial ad unit ids, tier 0 first; at least one when interstitials are preloaded.
    std::vector<std::string> admobInterstitialID;
    /// Rewarded ad unit ids, tier 0 first; at least one when rewarded ads are preloaded.
    std::vector<std::string> admobRewardedID;
    /// Nothing reads it.
    std::string admobNativeID;
    /// App-open ad unit ids, tier 0 first; they rotate on every successful load.
    std::vector<std::string> admobAppOpenID;
    /// What the provider preloads.
    AdmobAdPlacements admobAdPlacement = AdmobAdPlacements::None;
    /// None blocks every guarded operation.
    Account accountName = Account::None;
    /// AutoInitialize preloads the banner with AllPlacements.
    GameBanner gameBanner = GameBanner::AutoInitialize;
    /// The edge the next banner load uses.
    BannerPlacement bannerPlacement = BannerPlacement::Bottom;
    /// Enable: InitializeAds schedules LoadMainScene.
    SplashSceneSwitcher splashSceneSwitch = SplashSceneSwitcher::Disable;
    /// Game-time seconds from the start of advertising to the move to the main menu.
    std::int32_t splashSceneSwitchTime = 6;
    /// ShowConsent waits for OnConsentUser; None starts advertising when the facade awakes.
    UserConsent userConsent = UserConsent::None;
    /// Set by LoadMainScene and never reset; the provider shows the first app-open ad only before it.
    bool isSceneSwitchedForAppOpen = false;
    /// Copied into the active scene when consent is asked; empty, or making nothing: an error line.
    ObjectTemplate consentDialogue;
    /// Opened by the consent dialog.
    std::string privacyPolicyLink;
    /// Opened by the consent dialog.
    std::string termOfUseLink;
    /// A children's game: every ad request asks for child-directed treatment unless the build says not.
    bool childDirectedTreatment = true;
    /// The highest content rating an ad may carry; G for a children's game.
    platform::ads::MaxAdContentRating maxAdContentRating = platform::ads::MaxAdContentRating::G;
    /// Real-time seconds after a full-screen ad (and while one is up) in which an interstitial is neither
    /// shown nor requested; 0 or less: none.
    float minSecondsBetweenInterstitials = 60.0f;

    /// Account guard, then the provider's interstitial; its result is dropped. The placement id is unused.
    void ShowInterstitial(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed,
                          const std::string& ironSourcePlacementID);
    /// Account guard, a log line naming the provider, then the provider's banner.
    void ShowBanner(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed);
    /// Account guard, then the provider's rewarded ad. The placement id is unused.
    void ShowRewardAd(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed,
                      const std::string& ironSourcePlacementID);
    /// False when blocked by the account guard, without a provider or inside the interstitial cap; else
    /// the provider's answer.
    bool CheckInterstitialIsAvailable();
    /// False when blocked by the account guard or without a provider; else the provider's answer.
    bool CheckRewardIsAvailable();
    /// Account guard, "Destroy Banner", then the provider removes its banner.
    void DestroyBanner();
    /// Account guard, then the provider hides its banner.
    void HideBanner();
    /// Account guard, then the provider shows its hidden banner again.
    void ShowHideBanner();
    /// Destroys the banner, moves it to the top edge and shows a new one there.
    void ShowBannerAtTop();
    /// Destroys the banner, moves it to the bottom edge and shows a new one there.
    void ShowBannerAtBottom();
    /// The consent dialog's answer: with consent and an account, stores the age and starts advertising.
    void OnConsentUser(bool consentStatus, std::int32_t userAge);
    /// The age the consent dialog stored; no ad request uses it.
    std::int32_t GetUserCurrentAge() const { return _userAge; }
    /// Adds and initialises the AdMob provider, scheduling the move to the main menu first when enabled.
    /// Advertising starts once: a second call writes an error line and does nothing.
    void InitializeAds();
    /// Loads the main menu when the build has one; marks the move as done either way.
    void LoadMainScene();

    /// True while the provider has a rewarded ad on its way; no account line, as buttons poll it.
    bool IsRewardedAdLoading() const;
    /// The provider put a full-screen ad on the screen.
    void NoteFullScreenAdShown();
    /// A full-screen ad left the screen: closed (`seen`) or failed to open, which starts no cap.
    void NoteFullScreenAdGone(bool seen);

    /// The provider, once advertising has started.
    IAdsProvider* provider() const { return _adsProvider.get(); }

    /// Every return takes the sent-out mark; only the player's own returns reach the provider.
    void onApplicationFocus(bool focused) override;

protected:
    void awake() override;

private:
    bool passesAccountGuard() const;
    /// True (with one line) while an interstitial may not be asked for.
    bool insideInterstitialCap() const;
    void showConsentDialogue();

    platform::Ref<IAdsProvider> _adsProvider;
    std::int32_t _userAge = 0;
    bool started_ = false;           ///< InitializeAds has run
    int fullScreenAdsUp_ = 0;        ///< shown and not yet gone
    float lastFullScreenAdEnd_ = -1; ///< real time the last seen one closed; below 0: none yet
};

} // namespace slime
