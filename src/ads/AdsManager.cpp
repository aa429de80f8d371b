#include "ads/AdsManager.h"

#include "ads/AdMobAdsProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticReset.h"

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

void AdsManager::ShowInterstitial(StatusCallback onComplete, StatusCallback onSkipped, StatusCallback onFailed,
                                  const std::string& /*ironSourcePlacementID*/) {
    if (!passesAccountGuard()) {
        return;
    }
    if (IAdsProvider* p = provider()) {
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
    return p != nullptr && p->CheckInterstitialIsAvailable();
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
    if (accountName == Account::None) {
        platform::Log::error("No Account Selected!");
        return;
    }
    _userAge = userAge;
    InitializeAds();
}

void AdsManager::InitializeAds() {
    // The provider is set once for the run; a second start would stack a second provider and move.
    if (_adsProvider) {
        platform::Log::error("AdsManager : advertising has already started");
        return;
    }
    if (splashSceneSwitch == SplashSceneSwitcher::Enable) {
        invoke("LoadMainScene", static_cast<float>(splashSceneSwitchTime));
    }
    AdMobAdsProvider* admob = gameObject().addComponent<AdMobAdsProvider>();
    _adsProvider = admob;
    admob->Initialize();
}

void AdsManager::LoadMainScene() {
    if (platform::SceneManager::sceneCount() >= 2) {
        platform::SceneManager::loadScene(1);
    }
    isSceneSwitchedForAppOpen = true;
}

} // namespace slime
