#pragma once

// The settings panel: sound and haptics switches, stored in the preference store and applied every time
// a scene with the panel starts (at least the main menu), and the privacy-policy page.
//
// Stored choices (ints; a missing key reads 0): "Sound" 0 sound on, 1 off; "vibration" 0 haptics on, 1 off.
// The start step re-applies both, which is also what starts the menu's music; with haptics on it gives two
// medium impacts (the sound step's and the haptics step's). A value other than 0 or 1 leaves the state and
// icons as they are.
//
// The handler names follow the icon that shows before the tap: `soundonn` (while `soundon` shows) switches
// sound off, `soundof` switches it on, `vibrationonn` switches haptics off, `vibratrationof` switches them
// on. The switch-on press of haptics asks for its impact before haptics are on, so it is not felt. The
// component must sit on an object that is active when the scene starts, not on the (hidden) panel.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace slime {

class SettingController : public platform::Component {
public:
    /// The icon shown while sound is on.
    platform::Ref<platform::GameObject> soundon;
    /// The icon shown while sound is off.
    platform::Ref<platform::GameObject> soundoff;
    /// The icon shown while haptics are on.
    platform::Ref<platform::GameObject> vibrationon;
    /// The icon shown while haptics are off.
    platform::Ref<platform::GameObject> vibrationoff;
    /// The settings panel.
    platform::Ref<platform::GameObject> settingpanel;

    /// Sound on: music at volume 1 and playing, effects at volume 1; a haptic; shows `soundon`; stores 0.
    void soundof();
    /// Sound off: music and effects at volume 0 and stopped; a haptic; shows `soundoff`; stores 1.
    void soundonn();
    /// Haptics on: the haptic is asked first (felt only if they were on); shows `vibrationon`; stores 0.
    void vibratrationof();
    /// Haptics off, with no haptic; shows `vibrationoff`; stores 1.
    void vibrationonn();
    /// Shows the settings panel, silently.
    void setting();
    /// Hides the settings panel, silently.
    void crossbtn();
    /// Opens the game's privacy-policy address (the ads facade's privacyPolicyLink) in the browser once the
    /// parental gate is passed.
    void privacyPolicy();

protected:
    void start() override;
};

} // namespace slime
