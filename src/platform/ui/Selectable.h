#pragma once

// The base of the pressable controls (Button, Slider, Toggle): whether the control is interactable,
// and how it shows its state by tinting a target graphic. The state is Disabled while it is not
// interactable (its own flag, or a CanvasGroup above), Pressed while the pointer that pressed it is
// held over it, Highlighted while the pointer is over it, else Normal. The tint changes at once (no
// fade) and is applied when the UI is drawn.
//
// A non-interactable control still catches the ray cast through its graphics, so it swallows presses
// without acting on them.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

/// The tint colours of a control's states; the defaults are the model engine's.
struct ColorBlock {
    /// Neither hovered nor pressed.
    Color normalColor = Color::white();
    /// The pointer is over it.
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    /// Held down with the pointer over it.
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    /// Not interactable.
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    /// Multiplies the chosen colour (alpha included).
    float colorMultiplier = 1.0f;
};

/// How a control shows its state.
enum class SelectableTransition { None, ColorTint };
/// What a control shows.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// A pressable control's interactability and state.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerHoverHandler {
public:
    /// False: the control ignores the pointer and shows its disabled tint.
    bool interactable = true;
    /// The graphic the state tints, usually the control's background image.
    Ref<Graphic> targetGraphic;
    /// ColorTint unless set.
    SelectableTransition transition = SelectableTransition::ColorTint;
    /// The tints of the states.
    ColorBlock colors;

    /// Its own flag and every enabled CanvasGroup above (up to one that ignores its parents) allow it.
    bool isInteractable() const;
    /// The state shown now.
    SelectionState state() const;
    /// The tint its target graphic is drawn with now: the state's colour times the multiplier, white
    /// without ColorTint, and the normal colour while the component is disabled.
    Color currentTint() const;

    /// Notes the press for the state.
    void onPointerDown(const PointerEventData& event) override;
    /// Notes the release for the state.
    void onPointerUp(const PointerEventData& event) override;
    /// Notes the pointer over it for the state.
    void onPointerEnter(const PointerEventData& event) override;
    /// Notes the pointer gone for the state.
    void onPointerExit(const PointerEventData& event) override;

protected:
    void onDisable() override;

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

} // namespace platform
