/*
 * Derives a control's state and tint on request from two pointer flags, its own settings and the
 * CanvasGroups above it. The pointer handlers and onDisable() only update the flags; state()
 * combines them with isInteractable(), and currentTint() maps the result to a colour. Nothing
 * derived is stored, so a changed group or flag shows at the next query.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool Selectable::isInteractable() const {
    if (!interactable) {
        return false;
    }
    // Starts at the control's own object. All groups on one object are checked before the walk may
    // stop, so a blocking group there wins even beside one that ignores its parents.
    for (const GameObject* o = &gameObject(); o != nullptr; o = o->parentObject()) {
        bool ignoreAbove = false;
        for (const CanvasGroup* group : o->getComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable) {
                return false;
            }
            ignoreAbove = ignoreAbove || group->ignoreParentGroups;
        }
        if (ignoreAbove) {
            return true;
        }
    }
    return true;
}

SelectionState Selectable::state() const {
    if (!isInteractable()) {
        return SelectionState::Disabled;
    }
    // Pressed only while over it: a press dragged off shows that letting go will not click.
    if (pointerDown_ && pointerInside_) {
        return SelectionState::Pressed;
    }
    return pointerInside_ ? SelectionState::Highlighted : SelectionState::Normal;
}

Color Selectable::currentTint() const {
    if (transition != SelectableTransition::ColorTint) {
        return Color::white();
    }
    // Comes before the state lookup, so a switched-off component shows the normal colour even when
    // it is not interactable.
    if (!isActiveAndEnabled()) {
        return colors.normalColor * colors.colorMultiplier;
    }
    switch (state()) {
    case SelectionState::Highlighted:
        return colors.highlightedColor * colors.colorMultiplier;
    case SelectionState::Pressed:
        return colors.pressedColor * colors.colorMultiplier;
    case SelectionState::Disabled:
        return colors.disabledColor * colors.colorMultiplier;
    case SelectionState::Normal:
        break;
    }
    return colors.normalColor * colors.colorMultiplier;
}

void Selectable::onPointerDown(const PointerEventData& /*event*/) {
    pointerDown_ = true;
}

void Selectable::onPointerUp(const PointerEventData& /*event*/) {
    pointerDown_ = false;
}

void Selectable::onPointerEnter(const PointerEventData& /*event*/) {
    pointerInside_ = true;
}

void Selectable::onPointerExit(const PointerEventData& /*event*/) {
    pointerInside_ = false;
}

// Clears both flags so that a control enabled again does not still look pressed or hovered from
// before.
void Selectable::onDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

} // namespace platform
