#pragma once

// A screen-space overlay canvas: the root of a tree of UI elements, drawn over the 3D scene and laid
// out on the whole screen. Its rect is the screen divided by its scale factor (from a CanvasScaler on
// the same object, else 1), so elements are sized in canvas units.
//
// Several canvases are drawn in their sorting order (lowest first), those with equal orders in
// hierarchy order; the last drawn is on top for the UI ray cast. A Canvas below another Canvas is no
// canvas of its own: it is laid out and drawn as a plain element of the one above.
//
// The canvas keeps its own Transform at the screen's centre with its scale factor as local scale, so
// differences of world positions of its elements are screen pixels (a world-space tween moves an
// element by so many pixels). Absolute world positions of elements are not screen positions; ask the
// RectTransform for those.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

class RectTransform;

/// The root of a UI tree on the whole screen.
class Canvas : public Component {
public:
    /// Higher orders draw later, on top; equal orders keep hierarchy order.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit: an element s units wide covers s x scaleFactor pixels.
    /// From an enabled CanvasScaler on this object, else 1.
    float scaleFactor() const;
    /// The canvas's rect size in canvas units: the screen size divided by the scale factor.
    Vector2 size() const;
    /// True when no Canvas sits above this one, so it lays out and draws its own tree.
    bool isRootCanvas() const;
    /// The RectTransform on the canvas's object, if it has one.
    RectTransform* rectTransform() const;
    /// Puts the Transform at the screen's centre with the scale factor; the UI does this whenever it
    /// lays the canvas out.
    void syncTransform();

protected:
    void onEnable() override { syncTransform(); }
};

} // namespace platform
