/*
 * Answers containment, overlap, ray and distance queries on an axis-aligned box and grows it in
 * place. The queries first turn center and extents into corners through min() and max(), while the
 * encapsulate() overloads rebuild the box from merged corners, which can move its center. The
 * expand() overloads change only the extents. sqrDistance() builds on closestPoint().
 */
#include "platform/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

bool Bounds::contains(Vector3 point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

// A box spanning 0 to 2 on x that takes in x = 5 becomes center 2.5, extent 2.5.
void Bounds::encapsulate(Vector3 point) {
    *this = fromMinMax(Vector3::min(min(), point), Vector3::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
    *this = fromMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max()));
}

void Bounds::expand(float amount) {
    extents += Vector3::one() * (amount * 0.5f);
}

void Bounds::expand(Vector3 amount) {
    extents += amount * 0.5f;
}

bool Bounds::intersects(const Bounds& other) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    const Vector3 otherLo = other.min();
    const Vector3 otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

bool Bounds::intersectRay(const Ray& ray, float* distance) const {
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 loV = min();
    const Vector3 hiV = max();
    const float lo[3] = {loV.x, loV.y, loV.z};
    const float hi[3] = {hiV.x, hiV.y, hiV.z};

    // Slab test: the ray is inside the box for the overlap of the three per-axis [enter, exit] spans.
    float enter = 0.0f;
    // Enter starts at 0, so a box wholly behind the origin ends with a negative exit and misses.
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            // Parallel to this slab: no span to intersect, the origin is either between its faces or never will be.
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        // A negative direction component meets the high face first. For a box from -1 to 1, origin
        // 5 and direction -1 give 6 and 4, swapped to 4 and 6.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    // Written on a hit only; a miss leaves the caller's value untouched.
    if (distance != nullptr) {
        *distance = enter;
    }
    return true;
}

Vector3 Bounds::closestPoint(Vector3 point) const {
    return Vector3::max(min(), Vector3::min(point, max()));
}

float Bounds::sqrDistance(Vector3 point) const {
    return (closestPoint(point) - point).sqrMagnitude();
}

} // namespace platform
