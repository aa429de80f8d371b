/*
 * Pins down the rotation conventions: which way positive angles turn, the order in which the three
 * axes apply, and that the right operand of a product acts first. Later tests rely on these when
 * they read angles back, interpolate, and build rotations from directions. Results are mostly
 * compared as rotations or by the vectors they produce, since one rotation can be written with
 * several sets of angles and with either sign of the quaternion.
 */
#include "MathTestSupport.h"

using mathtest::near;
using mathtest::sameAngle;
using platform::Quaternion;
using platform::Vector3;

TEST(Quaternion, EulerSignsFollowTheWorldConventions) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // Quarter turns send one axis exactly onto another, so a wrong sign shows up as the opposite
    // direction. The last row turns about the forward axis itself, which must stay put.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()}, // positive x tips forward down
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()}, // positive y turns forward toward +x
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()}, // positive z turns +x toward +y
        {{0, 0, 90}, Vector3::forward(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.in, c.out)) << "euler" << testing::PrintToString(c.euler);
    }
}

// In the first case x tips forward to down and y leaves down alone; with y first, forward would
// become right and x would leave it there. In the third, z takes right to up and x takes up to
// forward, while x first would end at up.
TEST(Quaternion, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler;
        Vector3 in;
        Vector3 out;
    };
    // Each case comes out differently under any other order.
    const Case cases[] = {
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},  // x before y
        {{0, 90, 90}, Vector3::right(), Vector3::up()},      // z before y
        {{90, 0, 90}, Vector3::right(), Vector3::forward()}, // z before x
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(near(Quaternion::euler(c.euler) * c.in, c.out)) << "euler" << testing::PrintToString(c.euler);
    }
    // Reads from right to left: 130 about z, then 25 about x, then -70 about y.
    const Quaternion composed = Quaternion::angleAxis(-70, Vector3::up()) *
                                Quaternion::angleAxis(25, Vector3::right()) *
                                Quaternion::angleAxis(130, Vector3::forward());
    EXPECT_TRUE(near(Quaternion::euler(25, -70, 130), composed));
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::euler(10, 80, -30);
    const Quaternion b = Quaternion::angleAxis(45, Vector3{1, 2, 3});
    const Vector3 v{0.3f, -2, 1.5f};
    EXPECT_TRUE(near((a * b) * v, a * (b * v)));
    EXPECT_TRUE(near(a.inverse() * (a * v), v));
    EXPECT_TRUE(near(a * a.inverse(), Quaternion::identity()));
    // The axis needs no unit length: (0, 0, 7) turns just like (0, 0, 1). A zero axis names no
    // direction and gives no rotation.
    EXPECT_TRUE(near(Quaternion::angleAxis(90, Vector3{0, 0, 7}), Quaternion::euler(0, 0, 90)));
    EXPECT_TRUE(near(Quaternion::angleAxis(30, Vector3{}), Quaternion::identity()));
}

TEST(Quaternion, EulerAnglesReadsBackTheSameRotation) {
    struct Case {
        Vector3 in;
        Vector3 expected;
    };
    // The x read back stays within 90 degrees of level, so a pitch of 120 becomes 60 with y and z
    // both turned by 180. At the poles y and z turn about the same line, so only one number
    // survives: 30 - 20 = 10 looking down, 30 + 20 = 50 looking up.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 0, 0}, {30, 0, 0}},
        {{0, 45, 0}, {0, 45, 0}},         {{0, 0, 60}, {0, 0, 60}},
        {{10, 20, 30}, {10, 20, 30}},     {{80, 200, 300}, {80, 200, 300}},
        {{300, 10, 350}, {300, 10, 350}}, {{89, 30, 40}, {89, 30, 40}},
        {{271, 100, 5}, {271, 100, 5}},   {{-30, 400, -10}, {330, 40, 350}}, // wrapped into [0, 360)
        {{120, 0, 0}, {60, 180, 180}}, // x past 90 reads back through the other side
        {{90, 30, 20}, {90, 10, 0}},   // looking straight down: z is folded into y
        {{270, 30, 20}, {270, 50, 0}}, // straight up folds the other way
        {{90, 0, 0}, {90, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::euler(c.in);
        const Vector3 e = q.eulerAngles();
        SCOPED_TRACE(testing::PrintToString(c.in) + " read " + testing::PrintToString(e));
        EXPECT_TRUE(sameAngle(e.x, c.expected.x));
        EXPECT_TRUE(sameAngle(e.y, c.expected.y));
        EXPECT_TRUE(sameAngle(e.z, c.expected.z));
        // The strict upper bound matters for tiny negative angles: -1e-6f + 360 rounds to exactly
        // 360 in float, which has to be read as 0 instead.
        for (float angle : {e.x, e.y, e.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        EXPECT_TRUE(near(Quaternion::euler(e), q));
    }
}

TEST(Quaternion, EulerAnglesRoundTripsNextToGimbalLock) {
    // The sine of the pitch is almost flat here: for 89.999 degrees it rounds to 1 in float, the
    // same as for 90. An arcsine alone therefore cannot tell these pitches apart.
    for (float x : {89.0f, 89.9f, 89.999f, 90.0f, 90.001f, 90.1f, 269.9f, 270.0f, 270.1f}) {
        for (float y : {0.0f, 35.0f, 200.0f}) {
            for (float z : {0.0f, 70.0f, 310.0f}) {
                const Quaternion q = Quaternion::euler(x, y, z);
                const Vector3 e = q.eulerAngles();
                // Only the rebuilt rotation is compared, not the angles, because near the poles
                // many pairs of y and z describe nearly the same turn.
                EXPECT_TRUE(near(Quaternion::euler(e), q, 2e-5f))
                    << "euler(" << x << ", " << y << ", " << z << ") read " << testing::PrintToString(e);
            }
        }
    }
}

TEST(Quaternion, SlerpHitsEndpointsAndTurnsAtConstantSpeed) {
    const Quaternion a = Quaternion::euler(10, 20, 30);
    const Quaternion b = Quaternion::euler(-40, 100, 5);
    EXPECT_TRUE(near(Quaternion::slerp(a, b, 0.0f), a));
    EXPECT_TRUE(near(Quaternion::slerp(a, b, 1.0f), b));
    // Factors outside 0 to 1 are clamped, so 7 stops at b and -2 stays at a.
    EXPECT_TRUE(near(Quaternion::slerp(a, b, 7.0f), b));
    EXPECT_TRUE(near(Quaternion::slerp(a, b, -2.0f), a));
    const float total = Quaternion::angle(a, b);
    // A quarter of the way must be a quarter of the angle. This is what sets slerp apart from a
    // normalised straight blend, which speeds up in the middle.
    EXPECT_NEAR(Quaternion::angle(a, Quaternion::slerp(a, b, 0.25f)), total * 0.25f, 1e-3f);

    const Quaternion turn60 = Quaternion::angleAxis(60, Vector3::up());
    EXPECT_TRUE(
        near(Quaternion::slerp(Quaternion::identity(), turn60, 0.5f), Quaternion::angleAxis(30, Vector3::up())));
    // Without the clamp the turn carries on past the target: factor 2 makes 120 degrees out of 60.
    EXPECT_TRUE(near(Quaternion::slerpUnclamped(Quaternion::identity(), turn60, 2.0f),
                     Quaternion::angleAxis(120, Vector3::up())));
}

TEST(Quaternion, SlerpAndLerpTakeTheShortWay) {
    const Quaternion start = Quaternion::identity();
    // 270 degrees one way is 90 the other; halfway must be -45, not 135.
    const Quaternion end = Quaternion::angleAxis(270, Vector3::up());
    // Guards the premise: w of a 270 degree turn is cos(135), about -0.71, so the two quaternions
    // lie in opposite halves. With a positive dot the test would not exercise the short way at
    // all.
    ASSERT_LT(Quaternion::dot(start, end), 0.0f);
    const Quaternion expected = Quaternion::angleAxis(-45, Vector3::up());
    EXPECT_TRUE(near(Quaternion::slerp(start, end, 0.5f), expected));
    EXPECT_TRUE(near(Quaternion::lerp(start, end, 0.5f), expected));
    EXPECT_TRUE(near(Quaternion::slerp(start, end, 1.0f), end));

    // The same rotation written as -q: nothing to turn.
    const Quaternion q = Quaternion::euler(20, 30, 40);
    const Quaternion minusQ{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(near(Quaternion::slerp(q, minusQ, 0.5f), q));
    EXPECT_NEAR(Quaternion::angle(q, minusQ), 0.0f, 1e-3f);
}

TEST(Quaternion, FromToRotationTurnsTheShortestWay) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // For opposite vectors the cross product is zero and gives no axis, though any perpendicular
    // one will do. That is why the loop checks where the vector lands and how far it turned, but
    // not the axis.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), Vector3::forward() * 3.0f},
        {{1, 2, 3}, {-2, 0.5f, 1}},
        {{0, 0, 2}, {0, 0, 5}},                // same direction
        {Vector3::forward(), Vector3::back()}, // opposite
        {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::down() * 2.0f},
        {{1, 2, 3}, {-1, -2, -3}},
        {{0, 0, 1}, {1e-4f, 0, -1}}, // nearly opposite
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        EXPECT_TRUE(near(q * c.from.normalized(), c.to.normalized()));
        // Rules out a detour that ends in the right place. It also keeps the nearly opposite case
        // honest: 1e-4 radians is 0.0057 degrees, so rounding that pair to a full 180 would miss
        // the tolerance.
        EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(c.from, c.to), 1e-3f);
    }
    // A zero vector has no direction to turn from, so the answer is no rotation.
    EXPECT_TRUE(near(Quaternion::fromToRotation(Vector3{}, Vector3::up()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::forward()), Quaternion::identity()));
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::right()), Quaternion::euler(0, 90, 0)));
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3{0, -1, 1}), Quaternion::euler(45, 0, 0)));
    // Straight down with the default up: pitch down, no roll.
    EXPECT_TRUE(near(Quaternion::lookRotation(Vector3::down()), Quaternion::euler(90, 0, 0)));

    const Vector3 forward{1, -2, 0.5f};
    const Vector3 up{0.2f, 1, 0.3f};
    const Quaternion q = Quaternion::lookRotation(forward, up);
    EXPECT_TRUE(near(q * Vector3::forward(), forward.normalized()));
    const Vector3 rotatedUp = q * Vector3::up();
    // The requested up is not perpendicular to forward, so it can only be matched in part. The
    // result must be square to forward, lie in the plane of forward and up, and point to the same
    // side as up; together these leave just one direction.
    EXPECT_NEAR(Vector3::dot(rotatedUp, forward), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::dot(Vector3::cross(forward, up), rotatedUp), 0.0f, 1e-5f) << "up stays in the plane";
    EXPECT_GT(Vector3::dot(rotatedUp, up), 0.0f);
    // Rolled: up along +x makes the object's right point down.
    EXPECT_TRUE(
        near(Quaternion::lookRotation(Vector3::forward(), Vector3::right()) * Vector3::right(), Vector3::down()));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quaternion to = Quaternion::angleAxis(90, Vector3::up());
    EXPECT_TRUE(
        near(Quaternion::rotateTowards(Quaternion::identity(), to, 30), Quaternion::angleAxis(30, Vector3::up())));
    // A step larger than the 90 degrees left stops at the target. Starting on the target leaves an
    // angle of zero, which must not be divided by.
    EXPECT_TRUE(near(Quaternion::rotateTowards(Quaternion::identity(), to, 500), to));
    EXPECT_TRUE(near(Quaternion::rotateTowards(to, to, 10), to));
}

TEST(Quaternion, ApproxEqualTreatsNegatedQuaternionAsSameRotation) {
    const Quaternion q = Quaternion::euler(10, 20, 30);
    EXPECT_TRUE(approxEqual(q, Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_FALSE(approxEqual(q, Quaternion::euler(10, 20, 31)));
    // Flipping all four components keeps the rotation, but flipping x alone gives a different one,
    // so ignoring signs component by component would be wrong.
    EXPECT_FALSE(approxEqual(q, Quaternion{-q.x, q.y, q.z, q.w}));
    EXPECT_TRUE(near(Quaternion{0, 0, 0, 2}.normalized(), Quaternion::identity()));
    // No length to divide by: zero becomes the identity rather than a set of NaNs.
    EXPECT_TRUE(near(Quaternion{0, 0, 0, 0}.normalized(), Quaternion::identity()));
}
