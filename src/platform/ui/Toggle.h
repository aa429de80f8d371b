#pragma once

// A check box: a click flips isOn while it is interactable and calls onValueChanged with the new
// value. Its graphic (the checkmark) is shown while on and hidden while off, through the graphic's
// canvas alpha, so the checkmark's own colour and active state are left alone.

#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Graphic;

/// An on/off control with a checkmark.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// The checkmark: shown exactly while isOn.
    Ref<Graphic> graphic;
    /// Called with the new value whenever isOn changes through setIsOn or a click.
    UiEvent<bool> onValueChanged;

    /// False unless set.
    bool isOn() const { return isOn_; }
    /// Changes the value; calls onValueChanged only when it changed.
    void setIsOn(bool on);
    /// Changes the value without calling onValueChanged (a builder's initial state).
    void setIsOnWithoutNotify(bool on);
    /// A click flips it while active, enabled and interactable.
    void onPointerClick(const PointerEventData& event) override;

protected:
    void onEnable() override;

private:
    void showCheckmark() const;

    bool isOn_ = false;
};

} // namespace platform
