#pragma once

// An axis-aligned box given by its center and extents (half its size per axis). All tests are
// inclusive: a point on a face is contained, boxes that touch intersect.

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    /// The box spanning min to max; min must not exceed max on any axis.
    static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    /// Full edge lengths, 2 * extents.
    constexpr Vector3 size() const { return extents * 2.0f; }
    /// The lowest corner, center - extents.
    constexpr Vector3 min() const { return center - extents; }
    /// The highest corner, center + extents.
    constexpr Vector3 max() const { return center + extents; }

    /// True when point is inside or on the surface.
    bool contains(Vector3 point) const;
    /// Grows the box just enough to contain point.
    void encapsulate(Vector3 point);
    /// Grows the box just enough to contain other.
    void encapsulate(const Bounds& other);
    /// Grows the size by `amount` on every axis (extents by amount / 2), keeping the center.
    void expand(float amount);
    /// Grows the size by `amount` per axis (extents by amount / 2), keeping the center.
    void expand(Vector3 amount);
    /// True when the boxes overlap or touch.
    bool intersects(const Bounds& other) const;
    /// True when the ray hits the box at or ahead of its origin; *distance (if given) is then the
    /// distance along the ray to the entry point, 0 when the origin is inside.
    bool intersectRay(const Ray& ray, float* distance = nullptr) const;
    /// The point of the box nearest to point (point itself when inside).
    Vector3 closestPoint(Vector3 point) const;
    /// Squared distance from point to the box; 0 inside.
    float sqrDistance(Vector3 point) const;

    /// Exact equality of center and extents.
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace platform
