/*
 * Sends pointer clicks and direct calls alike through press, which checks the state before
 * invoking onClick.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    onClick.invoke();
}

void Button::onPointerClick(const PointerEventData& /*event*/) {
    press();
}

} // namespace platform
