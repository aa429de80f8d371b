#include "platform/render/gl/ViewFrustum.h"

#include <cmath>

namespace platform::gl {

ViewFrustum ViewFrustum::fromViewProjection(const Matrix4x4& m) {
    // A point p is inside when -w <= x, y, z <= w in clip space, that is row3.p +- row_i.p >= 0.
    const auto row = [&m](int r) { return Vector4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    const Vector4 w = row(3);
    ViewFrustum frustum;
    for (int axis = 0; axis < 3; ++axis) {
        const Vector4 r = row(axis);
        const Vector4 sides[2] = {w + r, w - r};
        for (int s = 0; s < 2; ++s) {
            const Vector4& p = sides[s];
            // Unnormalised planes are fine for the sign test; normalising keeps the slack below in units.
            const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            const float scale = length > 0.0f ? 1.0f / length : 0.0f;
            frustum.planes_[axis * 2 + s] = {Vector3{p.x, p.y, p.z} * scale, p.w * scale};
        }
    }
    return frustum;
}

bool ViewFrustum::mayShow(Vector3 center, Vector3 extents) const {
    // A hair of slack so float rounding at an edge never drops a box that touches the view.
    constexpr float kSlack = 1e-4f;
    for (const Plane& plane : planes_) {
        const float distance = Vector3::dot(plane.normal, center) + plane.offset;
        const float reach = std::fabs(plane.normal.x) * extents.x + std::fabs(plane.normal.y) * extents.y +
                            std::fabs(plane.normal.z) * extents.z;
        if (distance + reach < -kSlack) {
            return false;
        }
    }
    return true;
}

} // namespace platform::gl
