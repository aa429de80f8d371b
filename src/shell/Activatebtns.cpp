/*
 * Switches on the object in Btns, or changes nothing when none is set.
 */
#include "shell/Activatebtns.h"

#include "platform/core/GameObject.h"
#include "platform/core/Required.h"

namespace slime {

void Activatebtns::EnableBtnz() {
    if (platform::GameObject* buttons = platform::required(Btns, "Activatebtns.Btns")) {
        buttons->setActive(true);
    }
}

} // namespace slime
