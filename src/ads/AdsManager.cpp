#include "ads/AdsManager.h"

#include "ads/AdMobAdsProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/SentOut.h"

#include <cmath>
#include <string>

namespace slime {

platform::Ref<AdsManager> AdsManager::Instance;

PLATFORM_STATIC_RESET(slime_AdsManager_Instance) {
    AdsManager::Instance.reset();
}

void AdsManager::awake() {
    if (Instance) {
        platform::destroy(&gameObject());
        return;
    }
    Instance = this;
    platform::dontDestroyOnLoad(&gameObject());
    if (userConsent == UserConsent::ShowConsent) {
        showConsentDialogue();
    } else if (userConsent == UserConsent::None) {
        InitializeAds();
    }
}

void AdsManager::showConsentDialogue() {
    if (!consentDialogue) {
        platform::Log::error("AdsManager : consentDialogue is not set; no consent dialog is shown");
        return;
    }
    // A copy is filled in before it awakes, as a scene is: its controls see their references at once.
    platform::GameObject* dialog = nullptr;
    {
        platform::Engine::BuildScope scope(platform::Engine::current());
        dialog = consentDialogue(platform::SceneManager::activeScene());
    }
    if (dialog == nullptr) {
        platform::Log::error("AdsManager : the consentDialogue template made no dialog");
    }
}

bool AdsManager::passesAccountGuard() const {
    if (accountName == Account::None) {
        platform::Log::error("No Account Selected!");
        return false;
    }
    return true;
}

bool AdsManager::insideInterstitialCap() const {
    if (!(minSecondsBetweenInterstitials > 0)) {
        return false;
    }
    if (fullScreenAdsUp_ > 0) {
        platform::Log::info("AdsManager : a full-screen ad is up; no interstitial is asked for");
        return true;
    }
    if (lastFullScreenAdEnd_ < 0) {
        return false;
    }
    const float since = platform::Time::realtimeSinceStartup() - lastFullScreenAdEnd_;
    if (since >= minSecondsBetweenInterstitials) {
        return false;
    }
    platform::Log::info("AdsManager : " + std::to_string(static_cast<int>(std::floor(since))) +
                        " s since the last full-screen ad, less than " +
                        std::to_string(static_cast<int>(std::ceil(minSecondsBetweenInterstitials))) +
                        " s; no interstitial is asked for");
    return true;
}

void AdsManager::ShowInterstitial(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed,
                                  const std::string& /*ironSourcePlacementID*/) {
    if (!passesAccountGuard()) {
        return;
    }
    IAdsProvider* p = provider();
    // Inside the cap nothing is shown and nothing is loaded, and nobody is called: as an ad not ready.
    if (p != nullptr && !insideInterstitialCap()) {
        p->ShowInterstitialAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    }
}

void AdsManager::ShowBanner(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed) {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
        platform::Log::info("AdsManager : Loading Banner Ad... " + p->toString());
        p->ShowBannerAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    }
}

void AdsManager::ShowRewardAd(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed,
                              const std::string& /*ironSourcePlacementID*/) {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
        p->ShowRewardedAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    }
}

bool AdsManager::CheckInterstitialIsAvailable() {
    if (!passesAccountGuard()) {
        return false;
    }
    IAdsProvider* p = provider();
    return p != nullptr && !insideInterstitialCap() && p->CheckInterstitialIsAvailable();
}

bool AdsManager::CheckRewardIsAvailable() {
    if (!passesAccountGuard()) {
        return false;
    }
    IAdsProvider* p = provider();
    return p != nullptr && p->CheckRewardIsAvailable();
}

void AdsManager::DestroyBanner() {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
        platform::Log::info("Destroy Banner");
        p->DestroyBanner();
    }
}

void AdsManager::HideBanner() {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
        p->HideBanner();
    }
}

void AdsManager::ShowHideBanner() {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
        p->ShowHideBanner();
    }
}

void AdsManager::ShowBannerAtTop() {
    DestroyBanner();
    bannerPlacement = BannerPlacement::Top;
    ShowBanner({}, {}, {});
}

void AdsManager::ShowBannerAtBottom() {
    DestroyBanner();
    bannerPlacement = BannerPlacement::Bottom;
    ShowBanner({}, {}, {});
}

void AdsManager::OnConsentUser(bool consentStatus, std::int32_t userAge) {
    if (!consentStatus) {
        return;
    }
    // Without an account the start still runs: it says so, shows no ad and moves the child on to the
    // menu, which an early return here would leave waiting on the splash screen for ever.
    _userAge = userAge;
    InitializeAds();
}

void AdsManager::InitializeAds() {
    // The provider is set once for the run; a second start would stack a second provider and move.
    if (started_) {
        platform::Log::error("AdsManager : advertising has already started");
        return;
    }
    started_ = true;
    if (splashSceneSwitch == SplashSceneSwitcher::Enable) {
        invoke("LoadMainScene", static_cast<float>(splashSceneSwitchTime));
    }
    // Without an account no ad may appear: the provider would preload, show the first-open app-open ad
    // and put the preloaded banner on the screen by itself, past every guarded operation. The game
    // still moves on to its menu.
    if (!passesAccountGuard()) {
        return;
    }
    AdMobAdsProvider* admob = gameObject().addComponent<AdMobAdsProvider>();
    _adsProvider = admob;
    admob->Initialize();
}

bool AdsManager::IsRewardedAdLoading() const {
    IAdsProvider* p = provider();
    return accountName != Account::None && p != nullptr && p->IsRewardedAdLoading();
}

void AdsManager::NoteFullScreenAdShown() {
    ++fullScreenAdsUp_;
}

void AdsManager::NoteFullScreenAdGone(bool seen) {
    fullScreenAdsUp_ = fullScreenAdsUp_ > 0 ? fullScreenAdsUp_ - 1 : 0;
    if (seen) {
        lastFullScreenAdEnd_ = platform::Time::realtimeSinceStartup();
    }
}

void AdsManager::onApplicationFocus(bool focused) {
    if (!focused) {
        return;
    }
    // Taken on every return, with or without a provider, so a page opened before advertising started
    // (the consent dialog's links) cannot silence a later return of the player's own.
    if (platform::takeSentOut()) {
        platform::Log::info("AdsManager : back from a page the game opened; no app open ad");
        return;
    }
    if (IAdsProvider* p = provider()) {
        p->OnReturnToApp();
    }
}

void AdsManager::LoadMainScene() {
    if (platform::SceneManager::sceneCount() >= 2) {
        platform::SceneManager::loadScene(1);
    }
    isSceneSwitchedForAppOpen = true;
}

} // namespace slime
