#include "ads/CP_AdsManager.h"

#include "platform/core/StaticReset.h"

namespace slime {

platform::Ref<CP_AdsManager> CP_AdsManager::cp;

PLATFORM_STATIC_RESET(slime_CP_AdsManager_cp) {
    CP_AdsManager::cp.reset();
}

void CP_AdsManager::awake() {
    if (!cp) {
        cp = this;
    }
}

} // namespace slime
