/*
 * Loads and shows the three kinds of full-screen ad through one shared path. A load asks the
 * service for an answer and later passes the callback a new ad, an error or neither. Showing an ad
 * goes through present(), which either reports why it cannot open or hands the service a set of
 * hooks for close, click and reward. Those hooks queue the ad's events, and each queued step
 * checks the shared core before touching the ad. An ad opens at most once, so every further
 * showing needs a new load.
 */
#include "platform/ads/FullScreenAds.h"

#include "platform/ads/detail/AdService.h"
#include "platform/ads/detail/Outcomes.h"

namespace platform::ads {
namespace {

// Shared by the three load() functions; only app-open ads pass an orientation. The callback gets
// an ad and no error, no ad and an error, or two nulls when the answer is empty, so it must test
// both arguments.
template <class Ad>
void loadFullScreen(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                    std::optional<ScreenOrientation> orientation, LoadCallback<Ad> callback) {
    detail::recordRequest(kind, adUnitId, request, orientation);
    const detail::LoadAnswer answer = detail::answerLoad(adUnitId);
    detail::deliverLater(answer.delay, [kind, adUnitId, answer, callback = std::move(callback)] {
        switch (answer.outcome) {
        case LoadOutcome::Fill: {
            // No other reference to the ad is kept here, so it ends at once unless the callback
            // stores it.
            auto ad = std::make_shared<Ad>(detail::makeCore(kind, adUnitId), answer);
            detail::writeEvent(kind, "loaded", adUnitId);
            if (callback) {
                callback(std::move(ad), nullptr);
            }
            return;
        }
        case LoadOutcome::Fail:
            detail::writeEvent(kind, "failed", adUnitId + ": " + answer.error.message);
            if (callback) {
                // The error belongs to this delayed call; a callback that needs it afterwards must
                // copy it, not the pointer.
                callback(nullptr, &answer.error);
            }
            return;
        case LoadOutcome::Empty:
            detail::writeEvent(kind, "empty", adUnitId);
            if (callback) {
                callback(nullptr, nullptr);
            }
            return;
        }
    });
}

} // namespace

// The later initialisers read core_, because the parameter is empty once it has been moved from.
FullScreenAd::FullScreenAd(std::shared_ptr<detail::AdCore> core, const detail::LoadAnswer& answer)
    : core_(std::move(core)), adUnitId_(core_->adUnitId), response_(detail::responseFor(*core_)),
      failToOpen_(answer.failToOpen), openError_(answer.openError) {}

FullScreenAd::~FullScreenAd() {
    destroy();
}

// Looks at this ad alone: while another ad is on screen it can still return true, and present()
// then reports error 5.
bool FullScreenAd::canShowAd() const {
    return !core_->destroyed && !shown_;
}

void FullScreenAd::destroy() {
    core_->destroyed = true;
}

void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
    if (core_->destroyed) {
        return;
    }
    const AdKind kind = core_->kind;
    detail::ServiceState& s = detail::service();
    std::optional<AdError> failure;
    // The order decides the code: showing an ad that is already on screen gives 4, not 5. Error 5
    // leaves shown_ false, so the same ad can be tried again once the other one has gone.
    if (shown_) {
        failure = AdError{4, detail::kErrorDomain, "The ad has already been shown."};
    } else if (s.shown) {
        failure = AdError{5, detail::kErrorDomain, "Another full-screen ad is already showing."};
    } else if (failToOpen_) {
        // A failure to open uses the ad up as well: the first attempt reports 6 and a second
        // reports 4.
        shown_ = true;
        failure = AdError{6, detail::kErrorDomain, openError_};
    }
    // `self` is only touched while the core says the ad lives; its end marks the core.
    auto core = core_;
    FullScreenAd* self = this;
    if (failure) {
        detail::writeEvent(kind, "open-failed", adUnitId_ + ": " + failure->message);
        // The error is copied into the queued call, as the local failure is gone by the time it
        // runs.
        detail::deliverLater(0, [core, self, error = *failure] {
            if (!core->destroyed) {
                detail::fire(core, self->onAdFullScreenContentFailed, error);
            }
        });
        return;
    }

    shown_ = true;
    onReward_ = std::move(onReward);
    detail::ShownHooks hooks;
    hooks.core = core;
    hooks.closed = [core, self] {
        detail::deliverLater(0, [core, self] {
            if (!core->destroyed) {
                detail::fire(core, self->onAdFullScreenContentClosed);
            }
        });
    };
    hooks.clicked = [core, self] {
        detail::deliverLater(0, [core, self] {
            if (!core->destroyed) {
                detail::fire(core, self->onAdClicked);
            }
        });
    };
    // Only rewarded ads get this hook, so the other kinds cannot pay out.
    if (kind == AdKind::Rewarded) {
        hooks.rewarded = [core, self] {
            detail::deliverLater(0, [core, self] {
                // onReward_ is empty when show() was given no function, and calling an empty
                // std::function would throw.
                if (core->destroyed || !self->onReward_) {
                    return;
                }
                // Runs a local copy, so the function stays alive even if it destroys the ad that
                // holds the original.
                const auto onReward = self->onReward_;
                onReward(Reward{"reward", 1});
            });
        };
    }
    // From here on the service counts as busy, and present() on another ad fails with error 5.
    s.shown = std::move(hooks);
    s.rewardEarned = false;
    detail::writeEvent(kind, "shown", adUnitId_);
    detail::passFocus(false);
    detail::deliverLater(0, [core, self] {
        if (core->destroyed) {
            return;
        }
        detail::fire(core, self->onAdFullScreenContentOpened);
        // Checked again before each event, since a handler of the previous one may have destroyed
        // the ad.
        if (!core->destroyed) {
            detail::fire(core, self->onAdImpressionRecorded);
        }
        if (!core->destroyed) {
            detail::fire(core, self->onAdPaid, detail::simulatedPayment());
        }
    });
}

void InterstitialAd::load(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback<InterstitialAd> callback) {
    loadFullScreen<InterstitialAd>(AdKind::Interstitial, adUnitId, request, std::nullopt, std::move(callback));
}

void InterstitialAd::show() {
    present({});
}

void RewardedAd::load(const std::string& adUnitId, const AdRequest& request, LoadCallback<RewardedAd> callback) {
    loadFullScreen<RewardedAd>(AdKind::Rewarded, adUnitId, request, std::nullopt, std::move(callback));
}

void RewardedAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
    present(std::move(onUserEarnedReward));
}

void AppOpenAd::load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback<AppOpenAd> callback) {
    loadFullScreen<AppOpenAd>(AdKind::AppOpen, adUnitId, request, orientation, std::move(callback));
}

void AppOpenAd::show() {
    present({});
}

} // namespace platform::ads
