/*
 * Keeps the checkmark's canvas alpha in step with the on/off value; a click goes through setIsOn,
 * so it notifies as code does.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace platform {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Stored before the handlers run, so one that reads isOn sees the new value.
    isOn_ = on;
    showCheckmark();
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::onPointerClick(const PointerEventData& /*event*/) {
    if (!isActiveAndEnabled() || !isInteractable()) {
        return;
    }
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    showCheckmark();
}

void Toggle::showCheckmark() const {
    if (Graphic* checkmark = graphic.get()) {
        checkmark->setCanvasAlpha(isOn_ ? 1.0f : 0.0f);
    }
}

} // namespace platform
