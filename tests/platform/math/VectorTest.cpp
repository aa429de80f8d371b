/*
 * Checks the vector and ray arithmetic with small numbers that can be followed by hand. Exact
 * comparison is used where the sums come out exactly in float, and near where a root or a division
 * may round. Many tests end on the degenerate input, a zero vector or a factor out of range, which
 * must give a defined result.
 */
#include "MathTestSupport.h"

using mathtest::near;
using platform::Ray;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

// The cyclic order right, up, forward fixes the handedness, and swapping the operands negates the
// result.
TEST(Vector3, CrossOfRightAndUpIsForward) {
    EXPECT_EQ(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up());
    EXPECT_EQ(Vector3::cross(Vector3::up(), Vector3::right()), Vector3::back());
}

TEST(Vector3, NormalizedHasUnitLengthAndLeavesZeroAlone) {
    EXPECT_TRUE(near(Vector3{3, 0, 4}.normalized(), Vector3{0.6f, 0, 0.8f}));
    EXPECT_EQ(Vector3{}.normalized(), Vector3::zero());
    // A length this small counts as zero, so rounding noise is not blown up into a full unit
    // direction.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}.normalized()), Vector3::zero());
    EXPECT_EQ(Vector2{}.normalized(), Vector2::zero());
    EXPECT_TRUE(near(Vector2{0, -5}.normalized(), Vector2::down()));
}

TEST(Vector3, AngleIsUnsignedDegreesAndAccurateNearZero) {
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::right(), Vector3::up() * 5.0f), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3::forward(), Vector3::back()), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::angle(Vector3{1, 0, 0}, Vector3{1, 1, 0}), 45.0f);
    // The cosine of 1e-3 radians is about 1 - 5e-7, only some eight float steps below 1. An
    // arccosine of it would be off by far more than the tolerance.
    EXPECT_NEAR(Vector3::angle(Vector3{1, 0, 0}, Vector3{1, 1e-3f, 0}), 0.0572958f, 1e-5f);
    EXPECT_EQ(Vector3::angle(Vector3{}, Vector3::up()), 0.0f);
}

TEST(Vector3, ProjectionSplitsAVectorIntoAlongAndAcross) {
    const Vector3 v{2, 3, 4};
    const Vector3 n{0, 2, 0};
    // n has length 2, so the dot product must be divided by its square: 6 / 4 = 1.5, and 1.5 * n
    // is (0, 3, 0).
    EXPECT_TRUE(near(Vector3::project(v, n), Vector3{0, 3, 0}));
    EXPECT_TRUE(near(Vector3::projectOnPlane(v, n), Vector3{2, 0, 4}));
    EXPECT_EQ(Vector3::project(v, Vector3{}), Vector3::zero());
}

TEST(Vector3, MoveTowardsStepsByMaxDistanceWithoutOvershoot) {
    EXPECT_TRUE(near(Vector3::moveTowards(Vector3{}, Vector3{10, 0, 0}, 4.0f), Vector3{4, 0, 0}));
    // The target is 1.41 away and the step is 4, so the target itself comes back, exactly.
    EXPECT_EQ(Vector3::moveTowards(Vector3{}, Vector3{1, 1, 0}, 4.0f), (Vector3{1, 1, 0}));
    EXPECT_TRUE(near(Vector2::moveTowards(Vector2{}, Vector2{0, -3}, 1.0f), Vector2{0, -1}));
}

TEST(Vector3, LerpClampsButLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{2, 4, -6};
    EXPECT_EQ(Vector3::lerp(a, b, 0.5f), (Vector3{1, 2, -3}));
    EXPECT_EQ(Vector3::lerp(a, b, 3.0f), b);
    EXPECT_EQ(Vector3::lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::lerpUnclamped(a, b, 1.5f), (Vector3{3, 6, -9}));
}

TEST(Vector3, ArithmeticAndConversionsKeepComponentsApart) {
    Vector3 v{1, 2, 3};
    v += Vector3{1, 1, 1};
    v *= 2.0f;
    EXPECT_EQ(v, (Vector3{4, 6, 8}));
    EXPECT_EQ(-v / 2.0f, (Vector3{-2, -3, -4}));
    EXPECT_EQ(0.5f * v - Vector3::one(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3::scale(v, Vector3{1, 0, -1}), (Vector3{4, 0, -8}));
    EXPECT_EQ(Vector3::min(Vector3{1, 5, -2}, Vector3{3, 0, -1}), (Vector3{1, 0, -2}));
    EXPECT_EQ(Vector3::max(Vector3{1, 5, -2}, Vector3{3, 0, -1}), (Vector3{3, 5, -1}));
    // Inequality is exact: a gap of 1e-4 in one component is enough.
    EXPECT_NE(v, (Vector3{4, 6, 8.0001f}));
    EXPECT_EQ(v.xy(), (Vector2{4, 6}));
    EXPECT_EQ(platform::toVector3(Vector2{1, 2}, 7.0f), (Vector3{1, 2, 7}));
    EXPECT_EQ(platform::toVector4(Vector3{1, 2, 3}, 1.0f), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ((Vector4{1, 2, 3, 4}.xyz()), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(Vector4::dot(Vector4{1, 2, 3, 4}, Vector4{1, 1, 1, 1}), 10.0f);
}

TEST(Ray, DirectionIsNormalisedAndPointsLieAlongIt) {
    const Ray ray{Vector3{1, 0, 0}, Vector3{0, 0, 5}};
    EXPECT_EQ(ray.direction, Vector3::forward());
    // Because the direction was normalised, 3 is a distance; with the raw (0, 0, 5) the point
    // would be at z 15.
    EXPECT_EQ(ray.getPoint(3.0f), (Vector3{1, 0, 3}));
}
