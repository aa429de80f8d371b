#pragma once

// A button: a click (pressed and released over it) calls its onClick handlers in the order they were
// added, while it is active, enabled and interactable. Give it an Image on the same object as its
// target graphic, so that it catches the ray cast and shows its state.

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

/// Calls its handlers when clicked.
class Button : public Selectable, public PointerClickHandler {
public:
    /// The handlers a click calls.
    UiEvent<> onClick;

    /// Calls onClick as a click does: only while active, enabled and interactable.
    void press();
    /// A click reached it through the pointer.
    void onPointerClick(const PointerEventData& event) override;
};

} // namespace platform
