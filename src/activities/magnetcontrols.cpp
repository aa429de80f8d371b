/*
 * Keeps the magnet's state in one flag: the two button methods set it along with the visible
 * objects, and update reads it to decide whether a drag makes sound and haptics. Both methods set
 * their objects outright instead of toggling them, so calling one twice leaves the same state. The
 * sound and vibration managers are fetched at each use, and a null one just leaves its effect out.
 */
#include "activities/magnetcontrols.h"

#include "activities/detail/DeformerParts.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

void magnetcontrols::update() {
    if (platform::EventSystem::isPointerOverUI()) {
        return;
    }
    if (platform::Input::pointerUp()) {
        if (SoundManager* sound = soundManager()) {
            sound->StopPlaySingle();
        }
    }
    // pointerMoved is asked last, so it runs only while the pointer is held and the magnet is on.
    if (platform::Input::pointerHeld() && magnet && detail::pointerMoved()) {
        if (SoundManager* sound = soundManager()) {
            sound->PlayMusicInDrag(sound->poking);
        }
        if (VibrationManager* haptics = vibrationManager()) {
            haptics->Vibratesoft();
        }
    }
}

void magnetcontrols::magnetenabler() {
    setActive(magnetdisable, "magnetcontrols.magnetdisable", true);
    setActive(magnetenable, "magnetcontrols.magnetenable", false);
    setActive(magnetobj, "magnetcontrols.magnetobj", true);
    magnet = true;
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->poking);
    }
}

void magnetcontrols::magnetdisabler() {
    setActive(magnetdisable, "magnetcontrols.magnetdisable", false);
    setActive(magnetenable, "magnetcontrols.magnetenable", true);
    setActive(magnetobj, "magnetcontrols.magnetobj", false);
    magnet = false;
    if (SoundManager* sound = soundManager()) {
        sound->StopPlaySingle();
    }
}

} // namespace slime
