/*
 * Translates the provider interface into calls on the live cross-promotion manager and keeps only
 * one thing of its own, the initialised flag. Every forwarding method first fetches the manager
 * through one helper, which logs when there is none, so callers only have to test the pointer.
 * Showing an interstitial passes the status callbacks on to the manager; the banner calls leave
 * theirs unused.
 */
#include "ads/CrossPromotionAdsProvider.h"

#include "ads/CrossPromotionManager.h"
#include "platform/core/Log.h"

#include <string>

namespace slime {

CrossPromotionManager* CrossPromotionAdsProvider::manager(const char* operation) {
    CrossPromotionManager* m = CrossPromotionManager::Instance.get();
    if (m == nullptr) {
        platform::Log::error(std::string("CrossPromotionAdsProvider : ") + operation +
                             ": there is no CrossPromotionManager");
    }
    return m;
}

void CrossPromotionAdsProvider::Initialize() {
    CrossPromotionManager* m = manager("Initialize");
    if (m == nullptr) {
        return;
    }
    // The provider may go before the manager calls back.
    m->Initialize([self = platform::Ref<CrossPromotionAdsProvider>(this)] {
        if (CrossPromotionAdsProvider* provider = self.get()) {
            provider->_isInitialized = true;
            platform::Log::info("CrossPromotion Initialized...");
        }
    });
    // The callback has to be registered before this call: with a cached catalogue the manager
    // reads it and calls back before LoadCrossPromotionData returns.
    m->LoadCrossPromotionData();
}

bool CrossPromotionAdsProvider::ShowBannerAd(StatusCallback, StatusCallback, StatusCallback) {
    platform::Log::info("Banner");
    if (CrossPromotionManager* m = manager("ShowBannerAd")) {
        // True says only that a manager took the request. While its banner pictures are not ready
        // the manager returns without starting the rotation.
        m->ShowCrossPromotionBannerAD();
        return true;
    }
    return false;
}

bool CrossPromotionAdsProvider::ShowInterstitialAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                                   StatusCallback onFailedCallBack) {
    return ShowInterstitial(std::move(onCompleteCallBack), std::move(onSkippedCallBack), std::move(onFailedCallBack));
}

bool CrossPromotionAdsProvider::ShowInterstitial(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                                 StatusCallback onFailedCallBack) {
    CrossPromotionManager* m = manager("ShowInterstitial");
    if (m == nullptr || !m->IsCrossPromotionInterstitialIsLoaded()) {
        return false;
    }
    m->ShowCrossPromotionInterstitialAD(std::move(onCompleteCallBack), std::move(onSkippedCallBack),
                                        std::move(onFailedCallBack));
    // The show call returns nothing and can still refuse, for example when the panel or its image
    // is missing, so the panel itself is asked whether it went up.
    return m->IsInterstitialShowing();
}

bool CrossPromotionAdsProvider::ShowRewardedAd(StatusCallback, StatusCallback, StatusCallback) {
    return false;
}

bool CrossPromotionAdsProvider::CheckInterstitialIsAvailable() {
    const CrossPromotionManager* m = manager("CheckInterstitialIsAvailable");
    return m != nullptr && m->IsCrossPromotionInterstitialIsLoaded();
}

void CrossPromotionAdsProvider::HideBanner() {
    if (CrossPromotionManager* m = manager("HideBanner")) {
        m->HideCrossPromotionBanner();
    }
}

void CrossPromotionAdsProvider::ShowHideBanner() {
    if (CrossPromotionManager* m = manager("ShowHideBanner")) {
        m->ShowCrossPromotionBannerAD();
    }
}

void CrossPromotionAdsProvider::DestroyBanner() {
    if (CrossPromotionManager* m = manager("DestroyBanner")) {
        // Nothing is freed: the pictures stay loaded, and ShowHideBanner or ShowBannerAd can start
        // the rotation again.
        m->HideCrossPromotionBanner();
    }
}

} // namespace slime
