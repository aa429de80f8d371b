/*
 * Checks scalar helpers for rounding, interpolation, angles and approximate equality. The cases
 * sit mostly at the edges where common shortcuts go wrong: exact halves, values beyond the int
 * range, empty ranges, negative input and wrap-around.
 */
#include "MathTestSupport.h"

#include <climits>
#include <cmath>
#include <limits>

using platform::Mathf;

TEST(Mathf, RoundHalfToEvenSendsExactHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        float out;
    };
    const Case cases[] = {
        {0.5f, 0.0f},
        {1.5f, 2.0f},
        {2.5f, 2.0f},
        {3.5f, 4.0f},
        {-1.5f, -2.0f},
        {-2.5f, -2.0f},
        {2.4f, 2.0f},
        {2.6f, 3.0f},
        {-2.6f, -3.0f},
        {0.49999997f, 0.0f},
        {7.0f, 7.0f},
        {1e8f, 1e8f},
        {8388609.0f, 8388609.0f},
        {-8388609.0f, -8388609.0f},
    };
    // Adding 0.5 and taking the floor fails for some of these: in float, 0.49999997 + 0.5 rounds
    // to 1, and 8388609 + 0.5 rounds to 8388610, since floats that large are 1 apart.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::roundHalfToEven(c.in), c.out) << "round(" << c.in << ")";
    }
    const float negativeZero = Mathf::roundHalfToEven(-0.5f);
    EXPECT_EQ(negativeZero, 0.0f);
    // -0 equals 0 in a comparison, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(negativeZero)) << "-0.5 rounds to -0";
}

TEST(Mathf, IntConversionsRoundAsNamedAndSaturate) {
    EXPECT_EQ(Mathf::roundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::roundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::roundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::floorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::ceilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::ceilToInt(1.01f), 2);
    // A plain cast of a float beyond the int range, or of NaN, is undefined in C++, so these
    // results must come from explicit handling.
    EXPECT_EQ(Mathf::roundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::floorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::roundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, InterpolationClampsOnlyWhereNamed) {
    EXPECT_EQ(Mathf::lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::lerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::inverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::inverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A falling range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_EQ(Mathf::inverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    // An empty range gives 0 instead of dividing 0 by 0.
    EXPECT_EQ(Mathf::inverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // t x t x (3 - 2t) at 0.25 is 0.0625 x 2.5 = 0.15625, scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::smoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::smoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::moveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::moveTowards(5.0f, 0.0f, 2.0f), 3.0f);
    // A step larger than the remaining distance stops at the target.
    EXPECT_EQ(Mathf::moveTowards(0.0f, 1.0f, 3.0f), 1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {-720, 30, 30}, {90, -90, 180}};
    // Results lie above -180 and up to 180, so a half turn comes out positive even from 90 to -90.
    // From 10 to 350 the raw 340 becomes -20.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::deltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    EXPECT_FLOAT_EQ(Mathf::repeat(7.0f, 3.0f), 1.0f);
    // The result stays in 0 to 3 for negative input as well, where fmod would give -1.
    EXPECT_FLOAT_EQ(Mathf::repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(1.0f, 3.0f), 1.0f);
    // Past 3 the value runs back, 3 - 1 = 2, and after a full period of 6 it rises again, so 6.5
    // gives 0.5.
    EXPECT_FLOAT_EQ(Mathf::pingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::pingPong(6.5f, 3.0f), 0.5f);
}

TEST(Mathf, ApproximatelyIsRelativeToMagnitude) {
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.00001f));
    // A gap of 0.5 passes at a million, while the next check refuses a gap of 0.000001 near 0.001;
    // no fixed tolerance could do both.
    EXPECT_TRUE(Mathf::approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::approximately(1e-3f, 1.001e-3f));
    EXPECT_TRUE(Mathf::approximately(0.0f, 0.0f));
    // Zero counts as positive, so the result is never 0 here.
    EXPECT_EQ(Mathf::sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::sign(-3.0f), -1.0f);
}
