/*
 * Plays the player's part against the full-screen ad that is up and reports what the simulated
 * network holds. Each action checks the shared state first and refuses, with a reason and no
 * change, when it does not apply. Otherwise it writes the event and calls the hook stored with the
 * shown ad, after any change to the state.
 */
#include "platform/ads/SimulatedAds.h"

#include "platform/ads/detail/AdService.h"

namespace platform::ads {
namespace {

// Always returns false, so a caller can refuse in one statement; a null `whyNot` drops the reason.
bool refuse(std::string* whyNot, std::string reason) {
    if (whyNot != nullptr) {
        *whyNot = std::move(reason);
    }
    return false;
}

} // namespace

const char* kindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::Rewarded:
        return "rewarded";
    case AdKind::AppOpen:
        return "app-open";
    }
    return "unknown";
}

// Refers to the live list, which later requests grow and reset() empties; copy entries that must
// outlast either.
const std::vector<RecordedRequest>& SimulatedAds::requests() {
    return detail::service().requests;
}

bool SimulatedAds::isInitialized() {
    return detail::service().initialized;
}

std::optional<ShownFullScreenAd> SimulatedAds::shownFullScreenAd() {
    const detail::ServiceState& s = detail::service();
    if (!s.shown) {
        return std::nullopt;
    }
    return ShownFullScreenAd{s.shown->core->kind, s.shown->core->adUnitId, s.rewardEarned};
}

std::vector<ShownBanner> SimulatedAds::shownBanners() {
    std::vector<ShownBanner> out;
    for (const detail::BannerSlot& slot : detail::service().banners) {
        out.push_back(slot.banner);
    }
    return out;
}

bool SimulatedAds::closeShownAd(std::string* whyNot) {
    detail::ServiceState& s = detail::service();
    if (!s.shown) {
        return refuse(whyNot, "no full-screen ad is up to close");
    }
    // Off the screen now; the ad hears of it in a later frame, after the app has its focus back.
    const detail::ShownHooks hooks = std::move(*s.shown);
    // Moving from an optional leaves it engaged, so without this reset the closed ad would still
    // count as up.
    s.shown.reset();
    s.rewardEarned = false;
    detail::writeEvent(hooks.core->kind, "closed", hooks.core->adUnitId);
    detail::passFocus(true);
    hooks.closed();
    return true;
}

bool SimulatedAds::clickShownAd(std::string* whyNot) {
    detail::ServiceState& s = detail::service();
    if (!s.shown) {
        return refuse(whyNot, "no full-screen ad is up to click");
    }
    detail::writeEvent(s.shown->core->kind, "clicked", s.shown->core->adUnitId);
    s.shown->clicked();
    return true;
}

bool SimulatedAds::finishShownAd(std::string* whyNot) {
    detail::ServiceState& s = detail::service();
    if (!s.shown) {
        return refuse(whyNot, "no full-screen ad is up to finish");
    }
    // An empty hook marks a kind without a reward; calling it would throw std::bad_function_call.
    if (!s.shown->rewarded) {
        return refuse(whyNot, std::string("the ") + kindName(s.shown->core->kind) + " ad up has no reward to earn");
    }
    if (s.rewardEarned) {
        return refuse(whyNot, "the rewarded ad up has already paid its reward");
    }
    // Set before the hook runs, so a second finish is refused, even one made from inside it;
    // closeShownAd() clears it.
    s.rewardEarned = true;
    detail::writeEvent(AdKind::Rewarded, "reward", s.shown->core->adUnitId);
    s.shown->rewarded();
    return true;
}

} // namespace platform::ads
