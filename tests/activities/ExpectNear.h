#pragma once

// Component-wise closeness of two 3-vectors, for the soft-body maths tests.

#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

namespace softbody_test {

inline void expectNear(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace softbody_test
