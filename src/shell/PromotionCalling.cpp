#include "shell/PromotionCalling.h"

#include "ads/CP_AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace slime {

int PromotionCalling::visits = 0;

PLATFORM_STATIC_RESET(slime_PromotionCalling_visits) {
    PromotionCalling::visits = 0;
}

void PromotionCalling::start() {
    invoke("callPromotion", delay);
}

void PromotionCalling::callPromotion() {
    CP_AdsManager* manager = CP_AdsManager::cp.get();
    if (manager == nullptr) {
        platform::Log::error("PromotionCalling : no cross-promotion manager (CP_AdsManager.cp)");
        return;
    }
    // One offer a visit: a child who has just seen another game is not asked for a rating as well.
    if (visits++ == 0) {
        manager->ShowInterstitial();
    } else {
        manager->ShowRateUsDB();
    }
}

} // namespace slime
