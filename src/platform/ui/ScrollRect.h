#pragma once

// A scroll view: dragging moves its content rect inside its viewport, horizontally (the default),
// vertically or both, by as much as the pointer moved since the press. With Clamped movement the content never leaves
// the viewport's edges (content smaller than the viewport stays where its pivot puts it). Without inertia the content
// stops when the pointer does; with it, it glides on and slows down after the release. Put a RectMask2D on the viewport
// so that what lies outside is neither drawn nor pressed.
//
// Controls inside the content keep working: a press that turns into a drag (the pointer moves past the
// EventSystem's drag threshold) goes to the scroll view, and the pressed control gets its release at
// once and no click.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

#include <optional>

namespace platform {

class RectTransform;

/// How far a ScrollRect's content may move.
enum class ScrollMovement { Unrestricted, Clamped };

/// Content dragged inside a viewport.
class ScrollRect : public Component, public DragHandler {
public:
    /// The rect that moves; a child of the viewport.
    Ref<RectTransform> content;
    /// The visible window; the scroll view's own rect when unset.
    Ref<RectTransform> viewport;
    /// Drags move the content along x.
    bool horizontal = true;
    /// Drags move the content along y.
    bool vertical = false;
    /// Clamped unless set.
    ScrollMovement movementType = ScrollMovement::Clamped;
    /// True: the content glides on after a release.
    bool inertia = false;
    /// The fraction of the glide speed kept after each second.
    float decelerationRate = 0.135f;
    /// Called with the normalized position whenever the content moves.
    UiEvent<Vector2> onValueChanged;

    /// Where the view is along x: 0 at the content's left end, 1 at its right end.
    float horizontalNormalizedPosition() const;
    /// Moves the content so the view sits at this fraction along x.
    void setHorizontalNormalizedPosition(float position);
    /// The content's speed in viewport units per second (inertia).
    Vector2 velocity() const { return velocity_; }
    /// Stops the content where it is.
    void stopMovement() { velocity_ = {}; }

    /// Stops a glide at the press.
    void onInitializePotentialDrag(PointerEventData& event) override;
    /// Takes hold of the content.
    void onBeginDrag(const PointerEventData& event) override;
    /// Moves the content with the pointer.
    void onDrag(const PointerEventData& event) override;
    /// Lets go.
    void onEndDrag(const PointerEventData& event) override;

protected:
    void lateUpdate() override;

private:
    struct Bounds {
        UiRect view;
        UiRect content;
    };
    RectTransform* viewRect() const;
    std::optional<Bounds> bounds() const;
    Vector2 clampOffset(const Bounds& b, Vector2 delta) const;
    void moveContentTo(Vector2 anchoredPosition);

    bool dragging_ = false;
    Vector2 pointerStart_{};
    Vector2 contentStart_{};
    Vector2 previousPosition_{};
    Vector2 velocity_{};
};

} // namespace platform
