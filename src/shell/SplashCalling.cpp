/*
 * Looks the manager up a single time, in start, with no retry, so CP_AdsManager::cp must be set
 * before then.
 */
#include "shell/SplashCalling.h"

#include "ads/CP_AdsManager.h"
#include "platform/core/Log.h"

namespace slime {

void SplashCalling::start() {
    if (CP_AdsManager* manager = CP_AdsManager::cp.get()) {
        manager->ShowSplash();
    } else {
        platform::Log::error("SplashCalling : no cross-promotion manager (CP_AdsManager.cp)");
    }
}

} // namespace slime
