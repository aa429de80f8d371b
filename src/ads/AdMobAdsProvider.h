#pragma once

// The AdMob provider: the IAdsProvider that the ads facade adds to its own object for every run. It
// initialises the mobile ads service, preloads the kinds the facade's admobAdPlacement names, shows the
// standard banner, interstitials, rewarded and app-open ads, walks down a kind's tier list of ad unit
// ids when a load fails, and shows an app-open ad on the first open and whenever the player returns.
//
// Every setting (ids, placement, banner edge, the request configuration) is read from
// AdsManager::Instance when it is needed. The service's events arrive on the main thread in later
// frames; the handlers write the lines the game's log is read for and call the callers' status
// callbacks ("Interstitial Shown", "Interstitial Failed To Show", "Rewarded Completed"). Re-arming runs
// as the delayed call "EnableAppOpenCheck", 1 s of game time after an interstitial closes and 2 s after
// an app-open ad closes or a reward is earned.
//
// Two guards beyond the plain flow: a load asked for while one of the same kind is on its way starts
// nothing ("Rewarded ad is still loading."), so the answer on its way always fills the kind; and an ad
// that is on the screen is let go, not destroyed, when a load replaces it, so its close (and a rewarded
// ad's reward) still arrives. The facade hears of every full-screen ad that goes up and comes down, for
// its interstitial cap; and it, not the engine, tells the provider of the player's returns to the app.

#include "ads/IAdsProvider.h"
#include "platform/ads/MobileAds.h"
#include "platform/routine/Operations.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slime {

class AdsManager;

class AdMobAdsProvider : public IAdsProvider {
    PLATFORM_OPERATIONS(AdMobAdsProvider, PLATFORM_OP(AdMobAdsProvider, EnableAppOpenCheck))

public:
    AdMobAdsProvider();
    ~AdMobAdsProvider() override;

    /// Sets the service options and the children's request configuration, then initialises the service.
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
    bool IsRewardedAdLoading() override;
    void HideBanner() override;
    void ShowHideBanner() override;
    void DestroyBanner() override;

    /// A fresh request without targeting; the request configuration carries the children's settings.
    platform::ads::AdRequest CreateAdRequest() const;
    /// Shows the held app-open ad when allowed and ready; otherwise starts a load and logs that it was not.
    void ShowAppOpenAD();
    /// Re-arms app-open ads (outside RewardedPlacement) and reloads rewarded and interstitial ads.
    void EnableAppOpenCheck();
    /// Sets whether an app-open ad may be shown now, for every provider.
    static void ChangeAppOpenAppShowState(bool state);

    /// Attach the handlers that write the kind's log lines and, for full-screen ads, report and re-arm.
    void RegisterBannerEventHandlers();
    void RegisterInterstitialEventHandlers(const std::shared_ptr<platform::ads::InterstitialAd>& ad);
    void RegisterRewardedADEventHandlers(const std::shared_ptr<platform::ads::RewardedAd>& ad);
    void RegisterAppOpenADEventHandlers(const std::shared_ptr<platform::ads::AppOpenAd>& ad);

    /// The player came back: shows an app-open ad while one may be shown.
    void OnReturnToApp() override;

private:
    AdsManager* settings() const;
    /// The entry at `index` of a tier list, or null (with an error line) when the list is empty.
    const std::string* tierEntry(const std::vector<std::string>& ids, std::int32_t& index, const char* kind) const;
    /// After a failed load: the next id at once, or back to the first id and no further load.
    void tierStep(std::int32_t& index, const std::vector<std::string>* ids, void (AdMobAdsProvider::*load)());
    void putOnScreen(std::shared_ptr<platform::ads::FullScreenAd> ad);
    /// `seen`: it closed; false: it failed to open.
    void takeOffScreen(const platform::ads::FullScreenAd* ad, bool seen);
    bool isOnScreen(const platform::ads::FullScreenAd* ad) const;
    /// Lets go of a held ad: destroyed, unless it is on the screen, where it stays until it closes.
    void releaseHeld(std::shared_ptr<platform::ads::FullScreenAd> held);

    StatusCallback _onCompleteInterstitialAdCallBack;
    StatusCallback _onFailedInterstitialAdCallBack;
    StatusCallback _onSkippedInterstitialAdCallBack;
    std::shared_ptr<platform::ads::BannerView> _bannerView;
    std::shared_ptr<platform::ads::InterstitialAd> _interstitialAd;
    std::shared_ptr<platform::ads::RewardedAd> _rewardedAd;
    std::shared_ptr<platform::ads::AppOpenAd> _appOpenAd;
    bool _showAppOpenOnFirstOpen = false;
    static bool _isAbleToShowAppOpenAd;
    std::int32_t _appOpenTierIndex = 0;
    std::int32_t _interstitialTierIndex = 0;
    std::int32_t _rewardTierIndex = 0;
    bool _isBannerLoaded = false;
    bool _isInitialized = false;

    bool interstitialLoading_ = false; ///< a load of the kind is on its way
    bool rewardedLoading_ = false;
    bool appOpenLoading_ = false;
    std::vector<std::shared_ptr<platform::ads::FullScreenAd>> onScreen_; ///< shown, not yet closed
};

} // namespace slime
