#pragma once

// A provider that shows the studio's own games instead of network ads, through the live
// CrossPromotionManager (CrossPromotionManager::Instance, looked up at every call): its interstitial
// for ShowInterstitialAd, its rotating banner for ShowBannerAd. It has no rewarded ads, and loads
// nothing itself: the manager walks the catalogue once, so the Load operations do nothing. Without a
// manager every show answers false and every check false, with one error line each.
//
// Initialize hands the manager a callback that marks the provider initialised ("CrossPromotion
// Initialized...") once the catalogue has been read, and starts that read.

#include "ads/IAdsProvider.h"

namespace slime {

class CrossPromotionManager;

class CrossPromotionAdsProvider : public IAdsProvider {
public:
    CrossPromotionAdsProvider() : IAdsProvider("CrossPromotionAdsProvider") {}

    void Initialize() override;
    /// True once the manager has read its catalogue.
    bool IsAdProviderInitialized() const { return _isInitialized; }
    /// Starts the manager's banner rotation (once its pictures are in); true.
    bool ShowBannerAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                      StatusCallback onFailedCallBack) override;
    /// The manager's interstitial: true when it went up, false when not ready.
    bool ShowInterstitialAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                            StatusCallback onFailedCallBack) override;
    /// The same as ShowInterstitialAd.
    bool ShowInterstitial(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                          StatusCallback onFailedCallBack);
    /// False: cross-promotion has no rewarded ads.
    bool ShowRewardedAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                        StatusCallback onFailedCallBack) override;
    void LoadBannerAD() override {}
    void LoadInterstitialAD() override {}
    void LoadRewardedAD() override {}
    void LoadAppOpenAD() override {}
    bool CheckRewardIsAvailable() override { return false; }
    /// Whether the manager's interstitial pictures are in.
    bool CheckInterstitialIsAvailable() override;
    bool CheckBannerIsAvailable() override { return false; }
    /// Stops the rotation and hides the banner.
    void HideBanner() override;
    /// Starts the rotation again.
    void ShowHideBanner() override;
    /// Stops the rotation and hides the banner.
    void DestroyBanner() override;

private:
    /// The live manager, or nullptr after one error line naming the operation.
    static CrossPromotionManager* manager(const char* operation);

    bool _isInitialized = false;
};

} // namespace slime
