#pragma once

// A provider for a mediated AdMob set-up that the game never got to: every operation answers that it is
// not implemented (one error line naming it) and does nothing, so a build that selects it shows no ad and
// every check answers false, instead of ending the game.

#include "ads/IAdsProvider.h"

namespace slime {

class AdmobMediationAdsProvider : public IAdsProvider {
public:
    AdmobMediationAdsProvider() : IAdsProvider("AdmobMediationAdsProvider") {}

    void Initialize() override;
    bool ShowBannerAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                      StatusCallback onFailedCallBack) override;
    bool ShowInterstitialAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                            StatusCallback onFailedCallBack) override;
    bool ShowRewardedAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                        StatusCallback onFailedCallBack) override;
    void LoadBannerAD() override;
    void LoadInterstitialAD() override;
    void LoadRewardedAD() override;
    void LoadAppOpenAD() override;
    bool CheckRewardIsAvailable() override;
    bool CheckInterstitialIsAvailable() override;
    bool CheckBannerIsAvailable() override;
    void HideBanner() override;
    void ShowHideBanner() override;
    void DestroyBanner() override;
};

} // namespace slime
