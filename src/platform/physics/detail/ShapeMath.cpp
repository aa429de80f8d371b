/*
 * Finds where rays enter boxes, spheres, capsules and triangles, and computes world boxes around
 * rotated, scaled ones. toShapeSpace makes the local ray that the box and triangle tests take, and
 * normalToWorld brings a local normal back. Spheres and capsules are tested in world space and
 * rely on a direction of unit length. The functions keep no state, and a test that returns false
 * leaves its outputs unwritten.
 */
#include "platform/physics/detail/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::detail {
namespace {

// A scale smaller than this counts as flat, because toShapeSpace divides by it.
constexpr float kFlatScale = 1e-12f;

float component(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vector3 axisVector(int axis, float sign) {
    return {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
}

} // namespace

bool toShapeSpace(const Ray& ray, const ColliderPose& pose, Vector3 center, LocalRay& out) {
    const Vector3 s = pose.scale;
    if (std::fabs(s.x) < kFlatScale || std::fabs(s.y) < kFlatScale || std::fabs(s.z) < kFlatScale) {
        return false;
    }
    const Quaternion back = pose.rotation.inverse();
    const Vector3 o = back * (ray.origin - pose.position);
    const Vector3 d = back * ray.direction;
    out.origin = Vector3{o.x / s.x, o.y / s.y, o.z / s.z} - center;
    // The direction is not made unit length again, which keeps t in world units: with an x scale
    // of 2, a ray from x = 10 along -x starts at 5 with direction -0.5 and reaches local x = 0.5
    // at t = 9, which is world x = 1.
    out.direction = {d.x / s.x, d.y / s.y, d.z / s.z};
    return true;
}

Vector3 normalToWorld(Vector3 localNormal, const ColliderPose& pose) {
    const Vector3 s = pose.scale;
    const Vector3 n = pose.rotation * Vector3{localNormal.x / s.x, localNormal.y / s.y, localNormal.z / s.z};
    // A small triangle's cross product, or a large scale, makes n shorter than normalized() accepts;
    // its direction is still good, so bring it to about unit size first.
    const float largest = std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)});
    return largest > 0.0f ? (n / largest).normalized() : Vector3{};
}

bool rayBoxSpan(const LocalRay& ray, Vector3 min, Vector3 max, float maxDistance, float& enter, float& exit) {
    // Starting at 0 makes a ray that begins inside the box report enter = 0.
    float near = 0.0f;
    float far = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = component(ray.origin, axis);
        const float d = component(ray.direction, axis);
        const float lo = component(min, axis);
        const float hi = component(max, axis);
        // A ray parallel to these two faces is either outside them for good or not limited by
        // them; dividing would give NaN for an origin exactly on a face.
        if (d == 0.0f) {
            if (o < lo || o > hi) {
                return false;
            }
            continue;
        }
        float t1 = (lo - o) / d;
        float t2 = (hi - o) / d;
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) {
            return false;
        }
    }
    enter = near;
    exit = far;
    return true;
}

bool rayBox(const LocalRay& ray, Vector3 half, float maxDistance, float& distance, Vector3& normal) {
    // Starts below zero, unlike in rayBoxSpan, so an origin inside the box leaves near negative
    // and is rejected at the end.
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = component(ray.origin, axis);
        const float d = component(ray.direction, axis);
        const float h = component(half, axis);
        if (d == 0.0f) {
            if (o < -h || o > h) {
                return false;
            }
            continue;
        }
        // With h = 1, o = -3 and d = 1 these are 2 and 4: the ray enters at 2 through the low
        // face, and the normal is -1 on this axis.
        const float tLow = (-h - o) / d;
        const float tHigh = (h - o) / d;
        // Entering through the low face means moving up the axis, so that face's normal points down it.
        const bool entersLow = tLow < tHigh;
        const float tIn = entersLow ? tLow : tHigh;
        const float tOut = entersLow ? tHigh : tLow;
        if (tIn > near) {
            near = tIn;
            nearAxis = axis;
            nearSign = entersLow ? -1.0f : 1.0f;
        }
        far = std::min(far, tOut);
    }
    if (nearAxis < 0 || near > far || near < 0.0f || near > maxDistance) {
        return false;
    }
    distance = near;
    normal = axisVector(nearAxis, nearSign);
    return true;
}

// Takes the smaller root of t * t + 2 * b * t + c = 0, a form that needs a unit direction. From
// (0, 0, -3) along +z toward a unit sphere at the origin, b = -3, c = 8 and disc = 1, so t = 2.
bool raySphere(const Ray& ray, Vector3 center, float radius, float maxDistance, float& distance) {
    const Vector3 oc = ray.origin - center;
    const float b = Vector3::dot(oc, ray.direction);
    const float c = Vector3::dot(oc, oc) - radius * radius;
    if (c <= 0.0f) {
        return false; // starts inside
    }
    const float disc = b * b - c;
    if (b > 0.0f || disc < 0.0f) {
        return false;
    }
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) {
        return false;
    }
    distance = t;
    return true;
}

bool rayCapsule(const Ray& ray, Vector3 a, Vector3 b, float radius, float maxDistance, float& distance,
                Vector3& normal) {
    const Vector3 ab = b - a;
    const float abab = Vector3::dot(ab, ab);
    auto closestOnSegment = [&](Vector3 p) {
        if (abab <= 0.0f) {
            return a;
        }
        return a + ab * std::clamp(Vector3::dot(p - a, ab) / abab, 0.0f, 1.0f);
    };
    const Vector3 fromAxis = ray.origin - closestOnSegment(ray.origin);
    if (Vector3::dot(fromAxis, fromAxis) <= radius * radius) {
        return false; // starts inside
    }
    // The capsule is the union of the cylinder around the segment and the two end spheres; with the
    // origin outside all three, the first surface point is the nearest of their entry points.
    float best = std::numeric_limits<float>::infinity();
    const Vector3 ao = ray.origin - a;
    const float abd = Vector3::dot(ab, ray.direction);
    const float abao = Vector3::dot(ab, ao);
    // Shrinks to zero as the ray turns parallel to the axis; the division by it would then be
    // useless, and the end spheres alone decide.
    const float qa = abab - abd * abd;
    if (abab > 0.0f && qa > 1e-12f * abab) {
        const float qb = abab * Vector3::dot(ray.direction, ao) - abao * abd;
        const float qc = abab * Vector3::dot(ao, ao) - abao * abao - radius * radius * abab;
        const float h = qb * qb - qa * qc;
        if (h >= 0.0f) {
            const float t = (-qb - std::sqrt(h)) / qa;
            // This is dot(ab, point - a), between 0 and abab for a hit beside the segment; past
            // either end the endless cylinder is not part of the capsule.
            const float along = abao + t * abd;
            if (t >= 0.0f && along > 0.0f && along < abab) {
                best = t;
            }
        }
    }
    for (Vector3 end : {a, b}) {
        float t = 0.0f;
        if (raySphere(ray, end, radius, std::numeric_limits<float>::infinity(), t)) {
            best = std::min(best, t);
        }
    }
    if (!(best <= maxDistance)) {
        return false;
    }
    distance = best;
    const Vector3 point = ray.getPoint(best);
    // Pointing away from the nearest point of the segment gives the right normal on the side and
    // on the round ends alike.
    normal = (point - closestOnSegment(point)).normalized();
    return true;
}

bool rayTriangle(const LocalRay& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance, float& distance) {
    const Vector3 e1 = b - a;
    const Vector3 e2 = c - a;
    const Vector3 p = Vector3::cross(ray.direction, e2);
    // det = -dot(direction, cross(e1, e2)): positive when the ray meets the front face.
    const float det = Vector3::dot(e1, p);
    // Turns away rays from behind, parallel rays and triangles without area; the negated test also
    // catches NaN.
    if (!(det > 0.0f)) {
        return false;
    }
    const Vector3 toOrigin = ray.origin - a;
    const float u = Vector3::dot(toOrigin, p);
    // u and v are still multiplied by det, so they are compared with det, and the division waits
    // until the ray is known to cross the triangle. Points on an edge count as inside.
    if (u < 0.0f || u > det) {
        return false;
    }
    const Vector3 q = Vector3::cross(toOrigin, e1);
    const float v = Vector3::dot(ray.direction, q);
    if (v < 0.0f || u + v > det) {
        return false;
    }
    const float t = Vector3::dot(e2, q) / det;
    if (t < 0.0f || t > maxDistance) {
        return false;
    }
    distance = t;
    return true;
}

// Adds up how far the three rotated half axes reach along each world axis: a box of half size 1
// turned 45 degrees about z gets extents of about 1.414 in x and y and 1 in z.
Bounds orientedBoxBounds(const ColliderPose& pose, Vector3 center, Vector3 half) {
    const Vector3 scaledHalf{std::fabs(half.x * pose.scale.x), std::fabs(half.y * pose.scale.y),
                             std::fabs(half.z * pose.scale.z)};
    const Vector3 ax = pose.rotation * Vector3{scaledHalf.x, 0.0f, 0.0f};
    const Vector3 ay = pose.rotation * Vector3{0.0f, scaledHalf.y, 0.0f};
    const Vector3 az = pose.rotation * Vector3{0.0f, 0.0f, scaledHalf.z};
    const Vector3 extents{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                          std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                          std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
    return {pose.placePoint(center), extents};
}

float maxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

} // namespace platform::detail
