#pragma once

// A check box made of a tick mark and an accept button: each click flips whether the tick shows and
// whether the button can be pressed, together, so a scene that starts them in step (tick shown with an
// interactable button, or neither) keeps them in step. Bind ToggleClicked to the box's button.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace slime {

class toggleOnOff : public platform::Component {
public:
    /// Scene data; no handler reads it.
    bool isAgeToggle = false;
    /// Process-wide; no handler reads or writes it.
    static bool isAgeToggled;
    /// Process-wide; no handler reads or writes it.
    static bool isPrivacyToggled;
    /// The tick mark.
    platform::Ref<platform::GameObject> myToggle;
    /// The button the tick unlocks.
    platform::Ref<platform::Button> accepted;

    /// Flips the tick's active state and the button's interactable flag.
    void ToggleClicked();
};

} // namespace slime
