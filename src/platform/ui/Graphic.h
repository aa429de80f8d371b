#pragma once

// Something the UI draws in its RectTransform's rect: the base of Image and Text. A graphic is drawn
// while it is enabled on an active object under an enabled canvas; its colour reaches the screen
// multiplied by the tint of a control that targets it (Button, Slider, Toggle), by the alpha of the
// CanvasGroups over it and by its own canvas alpha (which a Toggle uses to show its checkmark).
//
// raycastTarget makes the graphic catch the UI ray cast: pointer events and the pointer-over-UI test
// see it, and it covers what lies below. An invisible graphic (alpha 0) still catches rays.

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class RectTransform;

/// Something drawn in a rect; see Image and Text.
class Graphic : public Component {
public:
    /// The colour it is drawn in; white for images unless set.
    Color color = Color::white();
    /// True: caught by the UI ray cast.
    bool raycastTarget = true;

    /// The RectTransform on its object; null when the object has none (then nothing is drawn).
    RectTransform* rectTransform() const;
    /// A multiplier of the drawn alpha kept apart from `color` (1 unless set), as a fade or a toggle's
    /// checkmark sets it.
    float canvasAlpha() const { return canvasAlpha_; }
    /// Clamped to 0..1; not-a-number gives 0.
    void setCanvasAlpha(float alpha);

protected:
    explicit Graphic(bool raycastTargetByDefault) : raycastTarget(raycastTargetByDefault) {}

private:
    float canvasAlpha_ = 1.0f;
};

} // namespace platform
