#pragma once

// The simulated network's state, shared by the client classes (MobileAds, BannerView, the full-screen
// ads) and the test handle SimulatedAds. Game code never includes it.

#include "platform/ads/AdTypes.h"
#include "platform/ads/SimulatedAds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads::detail {

/// Identity and liveness of one ad object, shared with the outcomes queued for it: once `destroyed`
/// is set (destroy() or the object's end) nothing more reaches the object.
struct AdCore {
    std::uint64_t id = 0;
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    bool destroyed = false;
};

/// The hooks by which the player's actions reach the full-screen ad that is up.
struct ShownHooks {
    std::shared_ptr<AdCore> core;
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void()> rewarded; ///< empty for kinds without a reward
};

struct BannerSlot {
    std::uint64_t id = 0;
    ShownBanner banner;
};

struct ServiceState {
    RequestConfiguration configuration;
    bool pauseOnBackground = false;
    bool eventsOnMainThread = false;
    bool initialized = false;
    std::optional<bool> initFailsOverride;
    std::vector<std::pair<std::string, AdUnitBehaviour>> overrides;
    std::vector<RecordedRequest> requests;
    std::optional<ShownHooks> shown;
    bool rewardEarned = false;
    std::vector<BannerSlot> banners; ///< shown now, in the order they appeared
    std::uint64_t nextId = 1;
};

/// The process-wide state.
ServiceState& service();

/// A core for a new ad object with a fresh id.
std::shared_ptr<AdCore> makeCore(AdKind kind, std::string adUnitId);

/// Queues `deliver` for a later frame, no sooner than `delaySeconds` of real time from now. Outcomes due
/// in the same frame run in the order they fall due, ties in the order queued.
void deliverLater(double delaySeconds, std::function<void()> deliver);

/// Writes the platform event "ad <kind> <what>[ <detail>]".
void writeEvent(AdKind kind, std::string_view what, std::string_view detail = {});

/// Records a request made now under the current request configuration and writes its event.
void recordRequest(AdKind kind, const std::string& adUnitId, const AdRequest& request,
                   std::optional<ScreenOrientation> orientation);

/// The app's focus as the player's phone would change it around a full-screen ad (when configured).
void passFocus(bool focused);

/// Runs each handler of `event`, stopping as soon as the ad is destroyed by one of them.
template <class... Args, class... Values>
void fire(const std::shared_ptr<AdCore>& core, const AdEvent<Args...>& event, const Values&... values) {
    if (core->destroyed) {
        return;
    }
    for (const auto& handler : event.snapshot()) {
        if (core->destroyed) {
            return;
        }
        handler(values...);
    }
}

} // namespace platform::ads::detail
