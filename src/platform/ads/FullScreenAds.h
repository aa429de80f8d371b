#pragma once

#include "platform/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::ads {

namespace detail {
struct AdCore;
struct LoadAnswer;
} // namespace detail

/// What a full-screen ad's load callback gets: the ad, or an error; a broken network may answer neither.
template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

/// What interstitial, rewarded and app-open ads share: a loaded ad can be shown once; it then stays up
/// until the player closes it. Its events stop with destroy() or the object's end; an ad destroyed while
/// up stays on the screen until the player closes it.
class FullScreenAd {
public:
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    /// True while the ad is neither shown nor destroyed.
    bool canShowAd() const;
    /// Stops every later event of this ad.
    void destroy();
    /// The network's information about this ad.
    std::optional<ResponseInfo> getResponseInfo() const { return response_; }
    /// The id the ad was loaded for.
    const std::string& getAdUnitID() const { return adUnitId_; }

    /// The shown ad earned this much.
    AdEvent<const AdValue&> onAdPaid;
    /// The shown ad was seen.
    AdEvent<> onAdImpressionRecorded;
    /// The player tapped the ad while it was up.
    AdEvent<> onAdClicked;
    /// The ad came up after show().
    AdEvent<> onAdFullScreenContentOpened;
    /// The player closed the ad.
    AdEvent<> onAdFullScreenContentClosed;
    /// show() could not put the ad up; nothing else follows.
    AdEvent<const AdError&> onAdFullScreenContentFailed;

protected:
    FullScreenAd(std::shared_ptr<detail::AdCore> core, const detail::LoadAnswer& answer);
    /// Puts the ad up (or reports why it cannot open); a rewarded ad passes its reward callback.
    void present(std::function<void(const Reward&)> onReward);

private:
    std::shared_ptr<detail::AdCore> core_;
    std::string adUnitId_;
    std::optional<ResponseInfo> response_;
    bool shown_ = false;
    bool failToOpen_ = false;
    std::string openError_;
    std::function<void(const Reward&)> onReward_;
};

/// A full-screen ad shown between two screens of the game.
class InterstitialAd final : public FullScreenAd {
public:
    /// Requests an ad; `callback` runs in a later frame even if the caller has gone, so it must hold
    /// handles rather than plain pointers.
    static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback<InterstitialAd> callback);
    /// Puts the ad up; onAdFullScreenContentFailed follows instead when it cannot open.
    void show();

    /// Made by the network only.
    InterstitialAd(std::shared_ptr<detail::AdCore> core, const detail::LoadAnswer& answer)
        : FullScreenAd(std::move(core), answer) {}
};

/// A full-screen ad that pays the player a reward for watching it to the end.
class RewardedAd final : public FullScreenAd {
public:
    /// Requests an ad; `callback` runs in a later frame even if the caller has gone.
    static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback<RewardedAd> callback);
    /// Puts the ad up; `onUserEarnedReward` runs once the player has watched it to the end.
    void show(std::function<void(const Reward&)> onUserEarnedReward);

    /// Made by the network only.
    RewardedAd(std::shared_ptr<detail::AdCore> core, const detail::LoadAnswer& answer)
        : FullScreenAd(std::move(core), answer) {}
};

/// A full-screen ad shown when the player opens or returns to the app.
class AppOpenAd final : public FullScreenAd {
public:
    /// Requests an ad made for this orientation; `callback` runs in a later frame even if the caller has gone.
    static void load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback);
    /// Puts the ad up; onAdFullScreenContentFailed follows instead when it cannot open.
    void show();

    /// Made by the network only.
    AppOpenAd(std::shared_ptr<detail::AdCore> core, const detail::LoadAnswer& answer)
        : FullScreenAd(std::move(core), answer) {}
};

} // namespace platform::ads
