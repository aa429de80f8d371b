/*
 * Checks that holding the pointer on a soft body plays light haptics at a rate that grows with the
 * depth of the dent. Presses travel the real chain, from pointer event through MeshDeformerInput
 * on the camera to the slime's MeshDeformer and SquishHaptics, and the ticks are counted as log
 * events. The last test calls the rate function directly to pin its limits.
 */
#include "SoftBodyTestScene.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/SquishHaptics.h"
#include "platform/device/Haptics.h"

namespace {

using softbody_test::kCentre;

class SquishHapticsTest : public softbody_test::SoftBodyTest {
protected:
    SquishHapticsTest() {
        camera->gameObject().addComponent<slime::MeshDeformerInput>();
        deformer = addSlime<slime::MeshDeformer>();
        squish = deformer->gameObject().addComponent<slime::SquishHaptics>();
        moveTo(kCentre); // MeshDeformerInput's own haptic wants movement; the pointer stays still below
    }

    // Light haptics over one second of a still press with this force, after the dent has settled.
    long ticksPerSecondPressing(float force) {
        camera->gameObject().getComponent<slime::MeshDeformerInput>()->force = force;
        press();
        frames(60);
        // Ticks from the second in which the dent was still growing are subtracted, so only the
        // settled second counts.
        const long before = eventCount("haptic light");
        frames(60);
        const long ticks = eventCount("haptic light") - before;
        release();
        // Two seconds without a press keep this dent from carrying over into the next measurement.
        frames(120);
        return ticks;
    }

    slime::MeshDeformer* deformer = nullptr;
    slime::SquishHaptics* squish = nullptr;
};

TEST_F(SquishHapticsTest, NoTicksWithoutAPress) {
    frames(120);
    deformer->AddDeformingForce({0, 0.3f, 0}, 0); // a zero push: pressed, but no dent
    frames(1);
    EXPECT_EQ(eventCount("haptic light"), 0);
}

TEST_F(SquishHapticsTest, TicksComeFasterTheDeeperTheDent) {
    const long feather = ticksPerSecondPressing(0.2f);
    const long medium = ticksPerSecondPressing(2.0f);
    const long deep = ticksPerSecondPressing(40.0f);
    EXPECT_EQ(feather, 0);
    EXPECT_GT(medium, 0);
    EXPECT_GT(deep, medium);
    // Ticks are whole, so a one-second window may differ from the rate by one.
    EXPECT_NEAR(static_cast<double>(deep), squish->maxRate, 1.0);
}

TEST_F(SquishHapticsTest, NoTicksWithVibrationOff) {
    haptics->OnOffVibration(false);
    EXPECT_EQ(ticksPerSecondPressing(40.0f), 0);
}

TEST_F(SquishHapticsTest, RateRisesWithDepthAndStaysWithinWhatTheDeviceCanPlay) {
    EXPECT_EQ(squish->rateForDepth(0), 0);
    // Below featherDepth the rate is zero; at featherDepth it jumps straight to minRate.
    EXPECT_EQ(squish->rateForDepth(squish->featherDepth * 0.5f), 0);
    EXPECT_FLOAT_EQ(squish->rateForDepth(squish->featherDepth), squish->minRate);
    float previous = 0;
    for (float depth = squish->featherDepth; depth <= squish->fullDepth; depth += 0.001f) {
        const float rate = squish->rateForDepth(depth);
        EXPECT_GE(rate, previous);
        previous = rate;
    }
    EXPECT_FLOAT_EQ(squish->rateForDepth(squish->fullDepth * 3), squish->maxRate);
    // With maxRate out of reach, the length of one light haptic becomes the limit: one tick per
    // kLightSeconds.
    squish->maxRate = 1000;
    EXPECT_FLOAT_EQ(squish->rateForDepth(squish->fullDepth), 1.0f / platform::Haptics::kLightSeconds);
}

} // namespace
