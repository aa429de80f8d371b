/*
 * Scrolls a content rect by writing its anchored position, with the edges measured in the view's
 * local units. A drag records the press point and the content's position once, and every later
 * target is derived from those two, so rounding does not build up from frame to frame. For each
 * move, bounds() measures, clampOffset() works out the correction and moveContentTo() applies the
 * result and tells listeners. While nothing is dragged, lateUpdate() runs the glide and pulls the
 * content back to its edges; during a drag it estimates the speed that the glide will start with.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/detail/UiTree.h"

#include <cmath>

namespace platform {
namespace {

// Within this many units the content counts as resting against an edge.
constexpr float kEdgeTolerance = 0.001f;

float& axisOf(Vector2& v, int i) {
    return i == 0 ? v.x : v.y;
}
float axis(const Vector2& v, int i) {
    return i == 0 ? v.x : v.y;
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) {
        return v;
    }
    return gameObject().getComponent<RectTransform>();
}

// The content's corners go to the screen and back through the view's inverse transform, so scale
// and rotation between the two are included and the result is an axis-aligned box in view units.
// There is no result when either rect or node is absent or the view cannot be inverted.
std::optional<ScrollRect::Bounds> ScrollRect::bounds() const {
    RectTransform* view = viewRect();
    RectTransform* moved = content.get();
    if (view == nullptr || moved == nullptr) {
        return std::nullopt;
    }
    const std::optional<detail::UiNode> viewNode = detail::nodeOf(view->gameObject());
    const std::optional<detail::UiNode> contentNode = detail::nodeOf(moved->gameObject());
    if (!viewNode || !contentNode) {
        return std::nullopt;
    }
    Vector2 corners[4];
    contentNode->corners(corners);
    Vector2 lo{};
    Vector2 hi{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<Vector2> p = viewNode->toScreen.inverseApply(corners[i]);
        if (!p) {
            return std::nullopt;
        }
        // The first corner seeds both limits; starting from zero would always pull the view's
        // pivot into the box.
        lo = i == 0 ? *p : Vector2::min(lo, *p);
        hi = i == 0 ? *p : Vector2::max(hi, *p);
    }
    Bounds b{viewNode->localRect, UiRect::fromMinMax(lo, hi)};
    // Content smaller than the view is treated as view-sized, placed by its pivot, so it rests where the
    // pivot puts it instead of being pushed against one edge.
    Vector2 centre = b.content.center();
    Vector2 size = b.content.size();
    for (int i = 0; i < 2; ++i) {
        const float excess = axis(b.view.size(), i) - axis(size, i);
        if (excess > 0.0f) {
            // The padding is shared out by the pivot. A view 100 wide with content from 0 to 60
            // has an excess of 40: pivot 0 moves the centre from 30 to 50, giving a box from 0 to
            // 100 whose left edge has not moved, while pivot 0.5 pads both sides equally.
            axisOf(centre, i) -= excess * (axis(moved->pivot(), i) - 0.5f);
            axisOf(size, i) = axis(b.view.size(), i);
        }
    }
    b.content = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    return b;
}

// Returns what must be added to a proposed move of delta so that no gap opens at an edge. With the
// view at 0 to 100 and content at 0 to 300, a delta of 20 yields -20, and a delta of -250, which
// would leave the right end at 50, yields 50. An axis that is switched off gets no correction.
Vector2 ScrollRect::clampOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset{};
    if (movementType == ScrollMovement::Unrestricted) {
        return offset;
    }
    if (horizontal) {
        const float toMin = b.view.min().x - (b.content.min().x + delta.x);
        const float toMax = b.view.max().x - (b.content.max().x + delta.x);
        if (toMin < -kEdgeTolerance) {
            offset.x = toMin;
        } else if (toMax > kEdgeTolerance) {
            offset.x = toMax;
        }
    }
    if (vertical) {
        // A vertical list rests against its top.
        const float toMin = b.view.min().y - (b.content.min().y + delta.y);
        const float toMax = b.view.max().y - (b.content.max().y + delta.y);
        if (toMax > kEdgeTolerance) {
            offset.y = toMax;
        } else if (toMin < -kEdgeTolerance) {
            offset.y = toMin;
        }
    }
    return offset;
}

void ScrollRect::moveContentTo(Vector2 anchoredPosition) {
    RectTransform* moved = content.get();
    if (moved == nullptr) {
        return;
    }
    const Vector2 now = moved->anchoredPosition();
    if (!horizontal) {
        anchoredPosition.x = now.x;
    }
    if (!vertical) {
        anchoredPosition.y = now.y;
    }
    // Without this exit, listeners would be called for moves that change nothing, such as a drag
    // held against an edge.
    if (anchoredPosition == now) {
        return;
    }
    moved->setAnchoredPosition(anchoredPosition);
    // Measured after the move, so listeners receive the new position. With the view at 0 to 100
    // and content at -50 to 250, 200 units are hidden and x is 50 / 200 = 0.25. When nothing is
    // hidden the division is avoided and the result is 0 or 1.
    const std::optional<Bounds> b = bounds();
    Vector2 normalized{};
    for (int i = 0; b && i < 2; ++i) {
        const float hidden = axis(b->content.size(), i) - axis(b->view.size(), i);
        axisOf(normalized, i) = hidden <= kEdgeTolerance
                                    ? (axis(b->view.min(), i) > axis(b->content.min(), i) ? 1.0f : 0.0f)
                                    : (axis(b->view.min(), i) - axis(b->content.min(), i)) / hidden;
    }
    onValueChanged.invoke(normalized);
}

float ScrollRect::horizontalNormalizedPosition() const {
    const std::optional<Bounds> b = bounds();
    if (!b) {
        return 0.0f;
    }
    const float hidden = b->content.width - b->view.width;
    if (hidden <= kEdgeTolerance) {
        return b->view.x > b->content.x ? 1.0f : 0.0f;
    }
    return (b->view.x - b->content.x) / hidden;
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    const std::optional<Bounds> b = bounds();
    RectTransform* moved = content.get();
    if (!b || moved == nullptr) {
        return;
    }
    const float hidden = b->content.width - b->view.width;
    // Inverts the getter's formula: with the view starting at 0, 200 units hidden and position
    // 0.25, the content's left end belongs at -50. The difference from its present place is added
    // to the anchored position, so the pivot and anchors need not be known. The fraction is not
    // limited to 0..1 here.
    const float contentMin = b->view.x - position * hidden;
    Vector2 target = moved->anchoredPosition();
    target.x += contentMin - b->content.x;
    velocity_ = {};
    const bool wasHorizontal = horizontal;
    horizontal = true; // the call names the axis, whatever the drag settings
    moveContentTo(target);
    horizontal = wasHorizontal;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& /*event*/) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(const PointerEventData& event) {
    RectTransform* view = viewRect();
    if (!isActiveAndEnabled() || view == nullptr || content.get() == nullptr) {
        return;
    }
    // From the press, not from where the threshold was passed, so the content stays under the finger.
    const std::optional<Vector2> local = view->screenToLocal(event.pressPosition);
    if (!local) {
        return;
    }
    pointerStart_ = *local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEventData& event) {
    RectTransform* view = viewRect();
    if (!dragging_ || !isActiveAndEnabled() || view == nullptr || content.get() == nullptr) {
        return;
    }
    const std::optional<Vector2> local = view->screenToLocal(event.position);
    const std::optional<Bounds> b = bounds();
    if (!local || !b) {
        return;
    }
    Vector2 target = contentStart_ + (*local - pointerStart_);
    // The bounds describe the content where it is now, so the correction needs the step from the
    // current position, not the distance dragged since the press.
    target += clampOffset(*b, target - content->anchoredPosition());
    moveContentTo(target);
}

void ScrollRect::onEndDrag(const PointerEventData& /*event*/) {
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* moved = content.get();
    const std::optional<Bounds> b = bounds();
    if (moved == nullptr || !b) {
        return;
    }
    // Unscaled time keeps the glide independent of the game's time scale.
    const float dt = Time::unscaledDeltaTime();
    const Vector2 now = moved->anchoredPosition();
    if (!dragging_) {
        const Vector2 offset = clampOffset(*b, {});
        if (offset != Vector2{} || velocity_ != Vector2{}) {
            Vector2 target = now;
            for (int i = 0; i < 2; ++i) {
                float& v = axisOf(velocity_, i);
                if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135 per second, half a second keeps about 0.37 of the speed, whether it
                    // passes in one frame or many. Speeds under 1 unit per second become zero,
                    // otherwise the decay would linger long after visible motion ends.
                    v *= std::pow(decelerationRate, dt);
                    v = std::fabs(v) < 1.0f ? 0.0f : v;
                    axisOf(target, i) += v * dt;
                } else {
                    v = 0.0f;
                }
            }
            target += clampOffset(*b, target - now);
            moveContentTo(target);
        }
    } else if (inertia && dt > 0.0f) {
        // Blends towards the speed measured since the last update, so one uneven frame does not
        // decide the glide; at dt 0.02 the blend is 20 percent. The dt check above prevents a
        // division by zero.
        const Vector2 measured = (now - previousPosition_) / dt;
        velocity_ = Vector2::lerp(velocity_, measured, dt * 10.0f);
    }
    // Recorded outside drags too, so the first measurement of a new drag starts from a recent
    // position.
    previousPosition_ = moved->anchoredPosition();
}

} // namespace platform
