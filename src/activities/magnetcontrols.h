#pragma once

// The slime magnet (scene 10). Two buttons switch the magnet on and off: on shows the magnet over the
// slime and swaps the buttons, with the poking sound; off hides it again and stops the effects
// source. While the magnet is on and the finger is held and moving (not over the UI), the poking sound
// plays back to back and each frame gives a light haptic; releasing the finger stops the sound, magnet
// or not. How the magnet follows the finger and pulls the slime is the scene's (FollowFinger,
// MagnetPull).

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace slime {

class magnetcontrols : public platform::Component {
public:
    /// The magnet shown over the slime while it is on.
    platform::Ref<platform::GameObject> magnetobj;
    /// The button that switches the magnet on.
    platform::Ref<platform::GameObject> magnetenable;
    /// The button that switches the magnet off.
    platform::Ref<platform::GameObject> magnetdisable;
    /// The magnet is on.
    bool magnet = false;

    /// Shows `magnetdisable` and `magnetobj`, hides `magnetenable`, magnet on, the poking sound.
    void magnetenabler();
    /// Hides `magnetdisable` and `magnetobj`, shows `magnetenable`, magnet off, the effects source stopped.
    void magnetdisabler();

protected:
    void update() override;
};

} // namespace slime
