#pragma once

// An axis-aligned rectangle: a RectTransform's rect in its own units, or an area of the screen in
// pixels (origin bottom-left, y up).

#include "platform/math/Vector2.h"

namespace platform {

/// A rect by its bottom-left corner and size; a negative size is kept as given.
struct UiRect {
    /// The left edge.
    float x = 0.0f;
    /// The bottom edge.
    float y = 0.0f;
    /// Extent along x.
    float width = 0.0f;
    /// Extent along y.
    float height = 0.0f;

    /// The rect spanning `min` to `max`.
    static constexpr UiRect fromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    /// The bottom-left corner.
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    /// The bottom-left corner.
    constexpr Vector2 min() const { return {x, y}; }
    /// The top-right corner.
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Left and bottom edges inside, right and top edges outside, so rects that share an edge never both
    /// contain a point on it.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    /// The overlap of two rects; zero-sized (at the nearer edge) when they do not overlap.
    static UiRect intersection(const UiRect& a, const UiRect& b) {
        const Vector2 lo = Vector2::max(a.min(), b.min());
        const Vector2 hi = Vector2::max(lo, Vector2::min(a.max(), b.max()));
        return fromMinMax(lo, hi);
    }

    /// Exact equality; use approxEqual for computed rects.
    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

/// True when position and size differ by at most eps in every component.
inline bool approxEqual(const UiRect& a, const UiRect& b, float eps = 1e-4f) {
    return approxEqual(a.position(), b.position(), eps) && approxEqual(a.size(), b.size(), eps);
}

} // namespace platform
