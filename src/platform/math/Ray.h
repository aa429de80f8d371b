#pragma once

// A half-line from `origin` along a unit-length `direction`, for picking and raycasts.

#include "platform/math/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    /// From the world origin along +z.
    constexpr Ray() = default;
    /// Starts at origin; direction is normalised (a zero direction stays zero and the ray is degenerate).
    Ray(Vector3 start, Vector3 heading) : origin(start), direction(heading.normalized()) {}

    /// The point `distance` units along the ray from its origin.
    constexpr Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

} // namespace platform
