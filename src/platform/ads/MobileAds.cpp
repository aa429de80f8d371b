/*
 * Forwards the client's global settings to the process-wide service state and runs the simulated
 * start-up. Setters and getters touch that state directly, so a value holds until it is set again
 * or the state is reset. initialize() settles its result during the call, but the flag and the
 * callback wait for a queued delivery.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/detail/AdService.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"

namespace platform::ads {

void MobileAds::setiOSAppPauseOnBackground(bool pause) {
    detail::service().pauseOnBackground = pause;
}

bool MobileAds::iOSAppPauseOnBackground() {
    return detail::service().pauseOnBackground;
}

void MobileAds::setRaiseAdEventsOnMainThread(bool onMainThread) {
    detail::service().eventsOnMainThread = onMainThread;
}

bool MobileAds::raiseAdEventsOnMainThread() {
    return detail::service().eventsOnMainThread;
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& configuration) {
    detail::service().configuration = configuration;
}

RequestConfiguration MobileAds::getRequestConfiguration() {
    return detail::service().configuration;
}

void MobileAds::initialize(std::function<void(const InitializationStatus*)> onComplete) {
    const detail::ServiceState& s = detail::service();
    // Settled here and captured by value, so a later override does not change a start-up already
    // queued. An override that is set wins even when it is false.
    const bool fails = s.initFailsOverride.value_or(BuildSettings::getBool("ads.simulated.initFails", false));
    float delay = BuildSettings::getFloat("ads.simulated.initDelay", 0.1f);
    if (delay < 0) {
        Log::error("Build setting ads.simulated.initDelay is negative; the ads service starts without delay");
        delay = 0;
    }
    Log::event("ad initialize");
    detail::deliverLater(delay, [fails, onComplete = std::move(onComplete)] {
        if (fails) {
            Log::event("ad initialization failed");
            if (onComplete) {
                onComplete(nullptr);
            }
            return;
        }
        // Set before the callback, so isInitialized() is already true inside onComplete. The
        // failure path leaves the flag as it was.
        detail::service().initialized = true;
        Log::event("ad initialized");
        InitializationStatus status;
        status.adapterStatusMap["platform.ads.SimulatedAdapter"] = {true, "Simulated network ready."};
        if (onComplete) {
            // `status` lives only for this call; a handler copies what it wants to keep.
            onComplete(&status);
        }
    });
}

} // namespace platform::ads
