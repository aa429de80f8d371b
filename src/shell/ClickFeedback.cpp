/*
 * Gives the shell one place to reach the shared managers, each of which may come back null, so
 * callers check before use.
 */
#include "shell/ClickFeedback.h"

#include "ads/AdsManager.h"
#include "platform/core/Required.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

SoundManager* soundManager() {
    return platform::required(platform::Ref<SoundManager>(SoundManager::instance), "SoundManager.instance");
}

VibrationManager* vibrationManager() {
    return platform::required(platform::Ref<VibrationManager>(VibrationManager::instance), "VibrationManager.instance");
}

AdsManager* adsManager() {
    return platform::required(AdsManager::Instance, "AdsManager.Instance");
}

// Vibration and sound are looked up separately, so when one manager is missing the other still
// answers the press.
void clickFeedback() {
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->selection);
    }
}

} // namespace slime
