#pragma once

// A 2D vector: screen positions (pixels, origin bottom-left, y up), UV coordinates, 2D directions.

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    /// (0, 0).
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    /// (1, 1).
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    /// (0, 1).
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    /// (0, -1).
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    /// (-1, 0).
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    /// (1, 0).
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    /// Squared length; cheaper than magnitude() for comparisons.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Euclidean length.
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Same direction with length 1; a vector shorter than 1e-5 gives zero.
    Vector2 normalized() const;

    /// Componentwise product.
    static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    /// Sum of componentwise products.
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Length of b - a.
    static float distance(Vector2 a, Vector2 b) { return Vector2{b.x - a.x, b.y - a.y}.magnitude(); }
    /// a at t <= 0, b at t >= 1.
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    /// The line through a and b, extended beyond them.
    static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    /// Moves toward target by at most maxDistance, never overshooting.
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDistance);
    /// Componentwise minimum.
    static constexpr Vector2 min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    /// Componentwise maximum.
    static constexpr Vector2 max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }

    /// Adds o componentwise.
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    /// Subtracts o componentwise.
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    /// Multiplies every component by s.
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    /// Divides every component by s.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    /// Exact componentwise equality; use approxEqual for computed values.
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

/// Componentwise sum.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
/// Componentwise difference.
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
/// Every component negated.
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
/// The vector unchanged.
constexpr Vector2 operator+(Vector2 v) {
    return v;
}
/// Every component times s.
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
/// Every component times s.
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
/// Every component divided by s.
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}

/// True when every component differs by at most eps.
inline bool approxEqual(Vector2 a, Vector2 b, float eps = 1e-5f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

inline Vector2 Vector2::normalized() const {
    const float length = magnitude();
    return length > 1e-5f ? Vector2{x / length, y / length} : Vector2{};
}

inline Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 delta = target - current;
    const float length = delta.magnitude();
    if (length <= maxDistance || length == 0.0f) {
        return target;
    }
    return current + delta * (maxDistance / length);
}

} // namespace platform
