#pragma once

#include "platform/core/Component.h"

#include <functional>
#include <string>

namespace slime {

/// A status callback: one short status text ("Interstitial Shown", "Rewarded Completed"). Any callback
/// an ad operation takes may be empty, meaning nobody listens.
using StatusCallback = std::function<void(const std::string&)>;

/// The ad network behind the ads facade. A provider is a component on the facade's own object and lives
/// as long as the facade; the facade talks to it through these operations alone.
class IAdsProvider : public platform::Component {
public:
    /// Starts the provider's ad service (and its preloads once the service is up).
    virtual void Initialize() = 0;
    /// True when the banner is being shown now; false when it was not ready (a load starts instead).
    virtual bool ShowBannerAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                              StatusCallback onFailedCallBack) = 0;
    /// True when an interstitial is being shown now; false when none was ready (a load starts instead).
    virtual bool ShowInterstitialAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                    StatusCallback onFailedCallBack) = 0;
    /// True when a rewarded ad is being shown now; false when none was ready (a load starts instead).
    virtual bool ShowRewardedAd(StatusCallback onCompleteCallBack, StatusCallback onSkippedCallBack,
                                StatusCallback onFailedCallBack) = 0;
    /// Loads the standard banner, replacing the one held.
    virtual void LoadBannerAD() = 0;
    /// Loads an interstitial, replacing the one held.
    virtual void LoadInterstitialAD() = 0;
    /// Loads a rewarded ad, replacing the one held.
    virtual void LoadRewardedAD() = 0;
    /// Loads an app-open ad, replacing the one held.
    virtual void LoadAppOpenAD() = 0;
    /// True when a rewarded ad could be shown now.
    virtual bool CheckRewardIsAvailable() = 0;
    /// True when an interstitial could be shown now.
    virtual bool CheckInterstitialIsAvailable() = 0;
    /// True when a banner has loaded and not been destroyed since.
    virtual bool CheckBannerIsAvailable() = 0;
    /// Takes the banner off the screen; it can be shown again.
    virtual void HideBanner() = 0;
    /// Shows a hidden banner again.
    virtual void ShowHideBanner() = 0;
    /// Removes the banner; the next show loads a new one.
    virtual void DestroyBanner() = 0;

    /// True while a rewarded ad is on its way, so a button can show that one is coming; false unless the
    /// provider knows better.
    virtual bool IsRewardedAdLoading() { return false; }
    /// The player came back to the app on their own; the facade calls it (not for a return from a page
    /// the game opened). Nothing unless the provider greets returns.
    virtual void OnReturnToApp() {}

    /// The provider's text form: its object's name and, in parentheses, its class name.
    std::string toString() const;

protected:
    explicit IAdsProvider(std::string className) : className_(std::move(className)) {}

private:
    std::string className_;
};

} // namespace slime
