#pragma once

// The rectangle a UI element occupies, laid out against its parent's rectangle. Add one to every UI
// object (the factory in UiFactory.h does); a Canvas's object may have one, whose rect is then the
// whole canvas.
//
// Layout, as in the engine we model: the anchors are two points in the parent's rect, as fractions of
// it (anchorMin bottom-left, anchorMax top-right; equal anchors pin the element to one point, spread
// ones stretch it with the parent). sizeDelta is how much bigger the element is than the span between
// its anchors; the pivot is the point of the element (as fractions of its own size) that
// anchoredPosition places, measured from the point of the anchor span that corresponds to the pivot.
//
// The object's Transform carries the rest: its local position's x and y ARE the anchored position (so
// a tween of local position moves the element in parent units), its local scale scales the element
// about its pivot and its local rotation turns it about the pivot (seen from the front: only the turn
// about z shows). The z of the local position is kept but has no effect.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiRect.h"

#include <array>
#include <optional>

namespace platform {

/// The layout values of a RectTransform in one go, for builders.
struct RectDef {
    /// The anchor span's bottom-left in the parent.
    Vector2 anchorMin{0.5f, 0.5f};
    /// The anchor span's top-right in the parent.
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point the position places.
    Vector2 pivot{0.5f, 0.5f};
    /// The sizeDelta: the full size when both anchors are one point.
    Vector2 size{100.0f, 100.0f};
    /// The anchored position.
    Vector2 position{};

    /// Fixed size, centred on the parent's centre, offset by `position`.
    static RectDef centered(Vector2 size, Vector2 position = {});
    /// Fixed size; anchors and pivot at the same point of the parent ((0, 1) is the top-left corner).
    static RectDef at(Vector2 anchor, Vector2 size, Vector2 position = {});
    /// Fills the parent, less these insets from each edge.
    static RectDef stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
};

/// An element's rect, laid out against its parent's.
class RectTransform : public Component {
public:
    /// The anchor span's bottom-left as fractions of the parent's rect ((0.5, 0.5) unless set).
    Vector2 anchorMin() const { return anchorMin_; }
    /// Values outside 0..1 are allowed and reach beyond the parent.
    void setAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    /// The anchor span's top-right as fractions of the parent's rect ((0.5, 0.5) unless set).
    Vector2 anchorMax() const { return anchorMax_; }
    /// Values outside 0..1 are allowed and reach beyond the parent.
    void setAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    /// The point, as fractions of the element's size, that anchoredPosition places and that scale and
    /// rotation keep fixed ((0.5, 0.5) unless set).
    Vector2 pivot() const { return pivot_; }
    /// Moves the rect around its anchored position (the anchored position itself stays).
    void setPivot(Vector2 pivot) { pivot_ = pivot; }
    /// The element's size minus the size of its anchor span ((100, 100) unless set).
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// Grows or shrinks the rect about its pivot.
    void setSizeDelta(Vector2 size) { sizeDelta_ = size; }
    /// The x and y of the Transform's local position.
    Vector2 anchoredPosition() const;
    /// Writes the x and y of the Transform's local position; z stays.
    void setAnchoredPosition(Vector2 position);
    /// The bottom-left corner relative to the anchor span's bottom-left (anchors spread: the left and
    /// bottom margins).
    Vector2 offsetMin() const;
    /// Moves the bottom-left corner, keeping the top-right one.
    void setOffsetMin(Vector2 offset);
    /// The top-right corner relative to the anchor span's top-right (anchors spread: minus the margins).
    Vector2 offsetMax() const;
    /// Moves the top-right corner, keeping the bottom-left one.
    void setOffsetMax(Vector2 offset);
    /// Sets every layout value at once (the anchored position through the Transform).
    void apply(const RectDef& def);

    /// The rect in the element's own units, relative to its pivot (unscaled, unrotated).
    UiRect rect() const;
    /// The rect's corners on the screen in pixels: bottom-left, top-left, top-right, bottom-right.
    /// Outside any canvas the chain of rects is placed at the screen's origin without scaling.
    std::array<Vector2, 4> worldCorners() const;
    /// The smallest screen rect holding worldCorners().
    UiRect screenRect() const;
    /// Where the rect's centre is on the screen.
    Vector2 screenCenter() const;
    /// A screen point in the element's own units relative to its pivot; std::nullopt when the element is
    /// squashed flat (a zero scale) and no point maps back.
    std::optional<Vector2> screenToLocal(Vector2 screen) const;
    /// True when the screen point lies inside the rect (left and bottom edges included).
    bool containsScreenPoint(Vector2 screen) const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace platform
