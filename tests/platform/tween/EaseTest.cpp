/*
 * Checks each listed easing curve at its ends, at a quarter and at three quarters, against a table
 * of expected values. The ends must be exact, since a tween has to land on its end value; the
 * points between may differ by rounding. Fractions outside 0 to 1 give the end values.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using platform::Ease;

namespace {

// For example, InQuad gives 0.25 * 0.25 = 0.0625 and OutQuad 1 - 0.75 * 0.75 = 0.4375. OutBack is
// above 1 at three quarters, so results inside the range must not be clamped; only the incoming
// fraction is.
struct EaseCase {
    Ease ease;
    float atQuarter;
    float atThreeQuarters;
};

// Quarter points tell in, out and in-out curves apart (a midpoint would not for the symmetric ones).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.75f},
    {Ease::InQuad, 0.0625f, 0.5625f},
    {Ease::OutQuad, 0.4375f, 0.9375f},
    {Ease::InOutQuad, 0.125f, 0.875f},
    {Ease::InSine, 0.0761205f, 0.6173166f},
    {Ease::OutSine, 0.3826834f, 0.9238795f},
    {Ease::InOutSine, 0.1464466f, 0.8535534f},
    {Ease::InCubic, 0.015625f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.984375f},
    {Ease::InOutCubic, 0.0625f, 0.9375f},
    {Ease::OutBack, 0.8174097f, 1.0641365f},
};

TEST(Ease, EveryCurveStartsAtExactlyZeroEndsAtExactlyOneAndFollowsItsShape) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(platform::easeName(c.ease)));
        EXPECT_EQ(platform::evaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(platform::evaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(platform::evaluateEase(c.ease, 0.25f), c.atQuarter, 1e-6f);
        EXPECT_NEAR(platform::evaluateEase(c.ease, 0.75f), c.atThreeQuarters, 1e-6f);
    }
}

TEST(Ease, FractionsOutsideTheTweenArePinnedToItsEnds) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(platform::evaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(platform::evaluateEase(c.ease, 1.5f), 1.0f);
    }
}

} // namespace
