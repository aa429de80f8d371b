/*
 * Stores an element's layout values and reports where its rect ends up. Setters write only the
 * fields here and the local x and y of the Transform, which is the sole store of the anchored
 * position. Geometry queries keep no rect of their own: each obtains a UiNode from detail::nodeOf
 * and returns a default or empty result when there is none.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/detail/UiTree.h"

namespace platform {

RectDef RectDef::centered(Vector2 size, Vector2 position) {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position};
}

RectDef RectDef::at(Vector2 anchor, Vector2 size, Vector2 position) {
    return {anchor, anchor, anchor, size, position};
}

// Insets become a negative sizeDelta and a shift of the centre pivot. With left 10 and right 30 in
// a parent 100 wide, size.x is -40 and position.x is -10, so the element is 60 wide around 40 and
// spans 10 to 70.
RectDef RectDef::stretch(float left, float bottom, float right, float top) {
    return {{0.0f, 0.0f},
            {1.0f, 1.0f},
            {0.5f, 0.5f},
            {-(left + right), -(bottom + top)},
            {(left - right) * 0.5f, (bottom - top) * 0.5f}};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    const Vector3 p = transform().localPosition();
    transform().setLocalPosition({position.x, position.y, p.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::scale(sizeDelta_, pivot_);
}

// The size shrinks by the change while the pivot point moves by the share of it that lies beyond
// the pivot, which holds the top-right corner still. With pivot 0.5, size 100 and position 0,
// going from -50 to -30 gives size 80 and position 10: the right edge stays at 50.
void RectTransform::setOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    setAnchoredPosition(anchoredPosition() + Vector2::scale(change, Vector2::one() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::setOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    setAnchoredPosition(anchoredPosition() + Vector2::scale(change, pivot_));
}

void RectTransform::apply(const RectDef& def) {
    anchorMin_ = def.anchorMin;
    anchorMax_ = def.anchorMax;
    pivot_ = def.pivot;
    sizeDelta_ = def.size;
    setAnchoredPosition(def.position);
}

UiRect RectTransform::rect() const {
    const std::optional<detail::UiNode> node = detail::nodeOf(gameObject());
    return node ? node->localRect : UiRect{};
}

std::array<Vector2, 4> RectTransform::worldCorners() const {
    std::array<Vector2, 4> out{};
    if (const std::optional<detail::UiNode> node = detail::nodeOf(gameObject())) {
        node->corners(out.data());
    }
    return out;
}

UiRect RectTransform::screenRect() const {
    const std::optional<detail::UiNode> node = detail::nodeOf(gameObject());
    return node ? node->screenBounds() : UiRect{};
}

Vector2 RectTransform::screenCenter() const {
    const std::optional<detail::UiNode> node = detail::nodeOf(gameObject());
    return node ? node->toScreen.apply(node->localRect.center()) : Vector2{};
}

std::optional<Vector2> RectTransform::screenToLocal(Vector2 screen) const {
    const std::optional<detail::UiNode> node = detail::nodeOf(gameObject());
    return node ? node->toScreen.inverseApply(screen) : std::nullopt;
}

// Both the converted point and rect() are relative to the pivot, so they compare directly. A point
// that cannot be mapped back counts as outside.
bool RectTransform::containsScreenPoint(Vector2 screen) const {
    const std::optional<Vector2> local = screenToLocal(screen);
    return local && rect().contains(*local);
}

} // namespace platform
