#pragma once

// When the menu's loading screen is over (`delay` seconds of game time after the menu starts), asks the
// cross-promotion display manager for what the menu offers: on the run's first visit its interstitial
// (CP_AdsManager::ShowInterstitial, which shows only when the catalogue enabled it), on every later
// visit the rate-us dialog (CP_AdsManager::ShowRateUsDB, shown only on a device's later runs until the
// player has rated). The visit count is a static of the run. Without a manager it writes one line.

#include "platform/core/Component.h"
#include "platform/routine/Operations.h"

namespace slime {

class PromotionCalling : public platform::Component {
    PLATFORM_OPERATIONS(PromotionCalling, PLATFORM_OP(PromotionCalling, callPromotion))
public:
    /// Seconds from the menu's start to the offer: the menu's loading screen and a breath.
    float delay = 5.5f;
    /// Menu visits of this run that reached their offer.
    static int visits;

    /// The offer of this visit.
    void callPromotion();

protected:
    void start() override;
};

} // namespace slime
