/*
 * Keeps one haptics object across scene loads, claimed in awake and given up in onDestroy, and
 * drops impacts while its in-memory switch is off.
 */
#include "shell/VibrationManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Haptics.h"

namespace slime {

VibrationManager* VibrationManager::instance = nullptr;

PLATFORM_STATIC_RESET(VibrationManager_instance) {
    VibrationManager::instance = nullptr;
}

void VibrationManager::awake() {
    if (instance == nullptr) {
        instance = this;
    } else if (instance != this) {
        platform::destroy(&gameObject());
    }
    platform::dontDestroyOnLoad(&gameObject());
}

void VibrationManager::onDestroy() {
    // A duplicate that awake destroyed also ends up here; the comparison keeps it from clearing
    // the pointer to the survivor.
    if (instance == this) {
        instance = nullptr;
    }
}

void VibrationManager::Vibrate() {
    if (isVibrate) {
        platform::Haptics::medium();
    }
}

void VibrationManager::Vibratesoft() {
    if (isVibrate) {
        platform::Haptics::light();
    }
}

void VibrationManager::OnOffVibration(bool value) {
    isVibrate = value;
}

} // namespace slime
