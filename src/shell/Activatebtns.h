#pragma once

// Brings a group of buttons on when an animation reaches its event (the end of an intro), so they
// cannot be pressed while the screen is still moving in.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace slime {

class Activatebtns : public platform::Component {
public:
    /// The group of buttons.
    platform::Ref<platform::GameObject> Btns;

    /// Activates Btns (a missing one: one error line).
    void EnableBtnz();
};

} // namespace slime
