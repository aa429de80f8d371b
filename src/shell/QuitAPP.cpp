#include "shell/QuitAPP.h"

#include "ads/CP_AdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/input/Input.h"

namespace slime {
namespace {

bool saidNoManager = false;

PLATFORM_STATIC_RESET(slime_QuitAPP_saidNoManager) {
    saidNoManager = false;
}

} // namespace

bool QuitAPP::mayQuit() {
    if (const CP_AdsManager* manager = CP_AdsManager::cp.get()) {
        return !manager->InterstitialShowing();
    }
    // With no manager there is no interstitial to protect; refusing to quit would leave the back key dead.
    if (!saidNoManager) {
        saidNoManager = true;
        platform::Log::info("QuitAPP: no cross-promotion manager, so no interstitial is showing");
    }
    return true;
}

void QuitAPP::lateUpdate() {
    if (platform::Input::backKeyDown() && !platform::Input::backKeyUsed() && mayQuit()) {
        platform::Application::quit();
    }
}

} // namespace slime
