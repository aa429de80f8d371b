#pragma once

// Readable failure output and approximate-equality assertions for the math tests.

#include "platform/math/Math.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    for (int r = 0; r < 4; ++r) {
        *os << (r == 0 ? "[" : " ") << m.at(r, 0) << " " << m.at(r, 1) << " " << m.at(r, 2) << " " << m.at(r, 3)
            << (r == 3 ? "]" : ";");
    }
}

} // namespace platform

namespace mathtest {

/// Success when approxEqual(actual, expected, eps) holds; the failure message prints both values.
template <class T>
::testing::AssertionResult near(const T& actual, const T& expected, float eps = 1e-5f) {
    if (approxEqual(actual, expected, eps)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not within " << eps << " of "
                                         << ::testing::PrintToString(expected);
}

/// Success when two angles in degrees name the same direction within tol (so 359.9999 matches 0).
inline ::testing::AssertionResult sameAngle(float actual, float expected, float tol = 1e-3f) {
    if (std::fabs(platform::Mathf::deltaAngle(actual, expected)) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " deg is not within " << tol << " deg of " << expected;
}

} // namespace mathtest
