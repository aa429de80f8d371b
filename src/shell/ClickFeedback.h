#pragma once

// The managers the shell's handlers talk to, reached through their static instances, and the click
// feedback most button handlers begin with: a medium haptic (when haptics are on), then the click sound,
// which ducks the music for the clip's length.
//
//     void scenemanage::playbutton() {
//         clickFeedback();
//         ...
//     }
//
// The managers live on objects of the first scene that survive every load, so any later scene finds
// them. A scene played without one is a scene error: the lookup writes one error line naming the missing
// instance and returns nullptr, and the caller skips the step that needed it.

namespace slime {

class AdsManager;
class SoundManager;
class VibrationManager;

/// SoundManager::instance, or nullptr after the error line "Missing reference: SoundManager.instance".
SoundManager* soundManager();
/// VibrationManager::instance, or nullptr after "Missing reference: VibrationManager.instance".
VibrationManager* vibrationManager();
/// AdsManager::Instance, or nullptr after "Missing reference: AdsManager.Instance".
AdsManager* adsManager();

/// VibrationManager::Vibrate, then SoundManager::PlaySingle with the `selection` clip; a missing manager
/// skips its half only.
void clickFeedback();

} // namespace slime
