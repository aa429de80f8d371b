/*
 * Flips a tick mark and an accept button together, each from its own current state, so they agree
 * only if the scene starts them matched.
 */
#include "shell/toggleOnOff.h"

#include "platform/core/Required.h"
#include "platform/core/StaticReset.h"

namespace slime {

bool toggleOnOff::isAgeToggled = false;
bool toggleOnOff::isPrivacyToggled = false;

PLATFORM_STATIC_RESET(slime_toggleOnOff_statics) {
    toggleOnOff::isAgeToggled = false;
    toggleOnOff::isPrivacyToggled = false;
}

void toggleOnOff::ToggleClicked() {
    if (platform::GameObject* tick = platform::required(myToggle, "toggleOnOff.myToggle")) {
        // activeSelf is the tick's own flag, so a hidden parent does not upset the flip.
        tick->setActive(!tick->activeSelf());
    }
    if (platform::Button* button = platform::required(accepted, "toggleOnOff.accepted")) {
        button->interactable = !button->interactable;
    }
}

} // namespace slime
