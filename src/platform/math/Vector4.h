#pragma once

// A 4D vector: homogeneous points (w = 1) and directions (w = 0) for Matrix4x4, clip-space positions.

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    /// (0, 0, 0, 0).
    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// (1, 1, 1, 1).
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// (x, y, z), dropping w without dividing by it.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    /// Squared length; cheaper than magnitude() for comparisons.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// Euclidean length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Same direction with length 1; a vector shorter than 1e-5 gives zero.
    Vector4 normalized() const;

    /// Componentwise product.
    static constexpr Vector4 scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    /// Sum of componentwise products.
    static constexpr float dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Length of b - a.
    static float distance(Vector4 a, Vector4 b) {
        return Vector4{b.x - a.x, b.y - a.y, b.z - a.z, b.w - a.w}.magnitude();
    }
    /// a at t <= 0, b at t >= 1.
    static constexpr Vector4 lerp(Vector4 a, Vector4 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    /// The line through a and b, extended beyond them.
    static constexpr Vector4 lerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    /// Moves toward target by at most maxDistance, never overshooting.
    static Vector4 moveTowards(Vector4 current, Vector4 target, float maxDistance);
    /// Componentwise minimum.
    static constexpr Vector4 min(Vector4 a, Vector4 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
    }
    /// Componentwise maximum.
    static constexpr Vector4 max(Vector4 a, Vector4 b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
    }

    /// Adds o componentwise.
    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    /// Subtracts o componentwise.
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    /// Divides every component by s.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    /// Exact componentwise equality; use approxEqual for computed values.
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

/// Componentwise sum.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Componentwise difference.
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Every component negated.
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
/// The vector unchanged.
constexpr Vector4 operator+(Vector4 v) {
    return v;
}
/// Every component times s.
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Every component times s.
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Every component divided by s.
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

/// (v, w): w = 1 for a point, 0 for a direction.
constexpr Vector4 toVector4(Vector3 v, float w) {
    return {v.x, v.y, v.z, w};
}

/// True when every component differs by at most eps.
inline bool approxEqual(Vector4 a, Vector4 b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps &&
           std::fabs(a.w - b.w) <= eps;
}

inline Vector4 Vector4::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? Vector4{x / length, y / length, z / length, w / length} : Vector4{};
}

inline Vector4 Vector4::moveTowards(Vector4 current, Vector4 target, float maxDistance) {
    const Vector4 delta = target - current;
    const float length = delta.magnitude();
    if (length <= maxDistance || length == 0.0f) {
        return target;
    }
    return current + delta * (maxDistance / length);
}

} // namespace platform
