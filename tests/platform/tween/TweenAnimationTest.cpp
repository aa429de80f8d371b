/*
 * Plays a TweenAnimation component through its life: automatic start, stop, replay, rewind, delay,
 * destruction and calls by name. Each test builds a pulsing object with pulse(), moves time on in
 * steps of a quarter second and compares the scale or position with the value linear motion gives.
 * An animation started during a frame spends that frame writing its start value, while one played
 * between steps already moves in the next step.
 */
#include "TweenTestSupport.h"

#include "platform/tween/TweenAnimation.h"

using platform::Engine;
using platform::GameObject;
using platform::TweenAnimation;
using platform::Vector3;

namespace {

class TweenAnimations : public tweentest::TweenTest {
protected:
    /// A "next" button pulsing to scale 2 and back, once a second each way, built as a scene builder would.
    TweenAnimation* pulse(bool autoPlay = true) {
        // The scope covers both adding the component and filling in its fields; start() reads
        // autoPlay in the first step.
        Engine::BuildScope scope(engine);
        auto* anim = GameObject::create("next")->addComponent<TweenAnimation>();
        // Type and loops keep their defaults, which scale the object to and fro without end; the
        // delay test below overrides both.
        anim->endValue = {2, 2, 2};
        anim->duration = 1;
        anim->autoPlay = autoPlay;
        return anim;
    }
    // One axis is enough, as the end value is the same on all three.
    static float scaleOf(const TweenAnimation* anim) { return anim->transform().localScale().x; }
};

TEST_F(TweenAnimations, AutoPlayedPulseGoesThereAndBackForever) {
    TweenAnimation* anim = pulse();
    step(1); // start() plays; its first update in this frame writes the start
    EXPECT_EQ(scaleOf(anim), 1.0f);
    // Two steps are half a second, half of one way: up through 1.5 to 2, then back down through
    // 1.5 to 1.
    const float expected[] = {1.5f, 2, 1.5f, 1, 1.5f, 2};
    for (float e : expected) {
        step(2);
        EXPECT_FLOAT_EQ(scaleOf(anim), e);
    }
    step(400);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(TweenAnimations, StopLeavesTheObjectPlayStartsOverAndRewindResets) {
    TweenAnimation* anim = pulse();
    // One step for the start and two of a quarter second each: 1 + 2 * 0.25 = 1.5, where stop()
    // then leaves it.
    step(3);
    anim->stop();
    step(2);
    EXPECT_FLOAT_EQ(scaleOf(anim), 1.5f);
    EXPECT_FALSE(anim->isPlaying());
    anim->play(); // back to the remembered start at once
    EXPECT_EQ(scaleOf(anim), 1.0f);
    step(1);
    EXPECT_FLOAT_EQ(scaleOf(anim), 1.25f);
    // Rewinding also halts the animation, so two further steps leave the scale at 1.
    anim->rewind();
    step(2);
    EXPECT_EQ(scaleOf(anim), 1.0f);
}

TEST_F(TweenAnimations, WithoutAutoPlayNothingMovesUntilPlayedAfterItsDelay) {
    TweenAnimation* anim = pulse(false);
    anim->type = platform::TweenAnimationType::LocalMove;
    anim->endValue = {0, 4, 0};
    anim->delay = 0.5f;
    // A single loop runs one way only. From play(), two steps pass in the delay, two bring y to 2
    // and two more to 4, where the animation ends by itself.
    anim->loops = 1;
    step(4);
    EXPECT_FALSE(anim->isPlaying());
    anim->play();
    step(2);
    EXPECT_EQ(anim->transform().localPosition().y, 0.0f);
    step(2);
    EXPECT_FLOAT_EQ(anim->transform().localPosition().y, 2.0f);
    step(2);
    EXPECT_EQ(anim->transform().localPosition().y, 4.0f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(TweenAnimations, DestroyingTheComponentOrItsObjectEndsTheAnimation) {
    TweenAnimation* alone = pulse();
    TweenAnimation* withObject = pulse();
    // Taken before the component is destroyed, because the object and its transform outlive it and
    // are read afterwards.
    platform::Transform& left = alone->transform();
    step(2);
    platform::destroy(alone);
    platform::destroy(&withObject->gameObject());
    step(1);
    EXPECT_EQ(live(), 0);
    const Vector3 scale = left.localScale();
    step(4);
    EXPECT_EQ(left.localScale(), scale);
}

TEST_F(TweenAnimations, KeepsAnimatingWhileItsObjectIsInactive) {
    TweenAnimation* anim = pulse();
    step(1);
    anim->gameObject().setActive(false);
    step(2);
    EXPECT_FLOAT_EQ(scaleOf(anim), 1.5f);
    anim->gameObject().setActive(true);
    step(2);
    EXPECT_FLOAT_EQ(scaleOf(anim), 2.0f);
}

TEST_F(TweenAnimations, PlayAndStopCanBeCalledByName) {
    TweenAnimation* anim = pulse(false);
    anim->invoke("play", 0.25f);
    anim->invoke("stop", 1.0f);
    // play() falls due in the first step, which only writes the start, so the second step gives
    // 1.25. The third gives 1.5, and stop() comes due in the fourth, before it could reach 1.75.
    step(2);
    EXPECT_FLOAT_EQ(scaleOf(anim), 1.25f);
    step(10); // stopped at 1 s, before that frame's tween update
    EXPECT_FLOAT_EQ(scaleOf(anim), 1.5f);
    EXPECT_FALSE(anim->isPlaying());
}

} // namespace
