#pragma once

// What the simulated network answers: a load's outcome for an ad unit id, the response information of
// a filled ad, and the value paid for an impression.

#include "platform/ads/AdTypes.h"
#include "platform/ads/SimulatedAds.h"

#include <string>

namespace platform::ads::detail {

struct AdCore;

/// The network's answer to one load, decided when the request is made.
struct LoadAnswer {
    LoadOutcome outcome = LoadOutcome::Fill;
    bool fills = true;
    double delay = 0;
    AdError error;           ///< why it did not fill (Fail and Empty)
    bool failToOpen = false; ///< a full-screen ad of this load fails when shown
    std::string openError;
};

/// The error domain of every simulated failure.
inline constexpr const char* kErrorDomain = "platform.ads.simulated";

/// The answer to a load of this id now; an empty id fails as an invalid request.
LoadAnswer answerLoad(const std::string& adUnitId);
/// Response information of the ad in `core`.
ResponseInfo responseFor(const AdCore& core);
/// What every simulated impression pays.
AdValue simulatedPayment();

} // namespace platform::ads::detail
