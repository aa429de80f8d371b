/*
 * Checks how keyframes are evaluated, how an Animator advances its state time and writes poses,
 * and how animation events reach operations by name. The first two tests work on keys and clips
 * alone. The others add states to an Animator, step the engine with runFor, frames or
 * engine.frame, and then read the transform, the state time, the recorded calls or the log.
 * Expected times rest on a step of 1/60 s, except where engine.frame is given its own. A state
 * must be added before play can find it by name.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/routine/Operations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::AnimationClip;
using platform::Animator;
using platform::Ease;
using platform::GameObject;
using platform::KeyBlend;
using platform::Keyframe;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Counts over the whole log, so a test that expects exactly 1 needs a log that held no error lines
// when it began; otherwise compare with a count taken beforehand.
int errorLines() {
    int n = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        n += line.kind == platform::LogKind::Error ? 1 : 0;
    }
    return n;
}

TEST(AnimationClip, KeysGiveExactValuesAtKeysAndFollowTheArrivingKeysEase) {
    // Each key is time, value and the blend used on the way to that key, not away from it. The key
    // at 3 with value 40 is only approached: 2.5 gives 30, halfway from 20 to 40, and from 3 on
    // the second key's 50 holds without a ramp.
    const std::vector<Keyframe<float>> keys = {
        {0, 0, {}}, {1, 10, Ease::OutQuad}, {2, 20, KeyBlend::jump()}, {3, 40, {}}, {3, 50, {}}};
    struct Case {
        float time;
        float value;
    };
    const Case cases[] = {
        {-1, 0},                  // before the first key: its value
        {0, 0},     {0.5f, 7.5f}, // out-quad toward the key at 1: 1 - 0.5^2 of the way
        {1, 10},    {1.5f, 10},   // a jump key holds the previous value...
        {2, 20},                  // ...and takes its own at its time
        {2.5f, 30},               // linear by default
        {3, 50},                  // two keys at one time: the later one from then on
        {9, 50},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(platform::evaluateKeys(keys, c.time), c.value) << "at " << c.time;
    }
}

TEST(AnimationClip, RotationKeysSlerpTheShortestWayAndLengthFollowsTheLastKeyUnlessSet) {
    AnimationClip clip;
    // The event at 2.5 lies after the last rotation key at 2, so it is the event that sets the
    // length until setLength overrides it. Time 1 is halfway between the rotation keys, hence 45
    // degrees.
    clip.eulerKey("", 0, {0, 0, 0}).eulerKey("", 2, {0, 90, 0}).event(2.5f, "late");
    EXPECT_TRUE(platform::approxEqual(platform::evaluateKeys(clip.tracks()[0].rotation, 1.0f),
                                      Quaternion::euler(0, 45, 0), 1e-5f));
    EXPECT_FLOAT_EQ(clip.length(), 2.5f);
    clip.setLength(4);
    EXPECT_FLOAT_EQ(clip.length(), 4.0f);
}

/// Counts the calls of its named operations, which animation events call by name.
class EventReceiver : public platform::Component {
    // Events look methods up by these names, so a method that a clip is to call must be listed
    // here as well as defined.
    PLATFORM_OPERATIONS(EventReceiver, PLATFORM_OP(EventReceiver, ding), PLATFORM_OP(EventReceiver, land),
                        PLATFORM_OP(EventReceiver, grow))

public:
    // One entry per call in call order, so comparing the whole vector checks order, number and
    // timing together.
    std::vector<std::string> calls;

    // The frame number in the entry lets a test tell in which frame an event fired, not just that
    // it did.
    void ding() { calls.push_back("ding@" + std::to_string(platform::Time::frameCount())); }
    void land() { calls.push_back("land@" + std::to_string(platform::Time::frameCount())); }
    void grow(float by) { calls.push_back("grow " + std::to_string(by)); }
};

// Gives each test a "knife" with an Animator and no states. The members are initialised in
// declaration order after the engine fixture's own constructor, so knife must stay declared above
// animator, which is added to it.
class AnimatorTest : public testing_support::EngineTest {
protected:
    GameObject* knife = GameObject::create("knife");
    Animator* animator = knife->addComponent<Animator>();

    // Rises from y 0 to 2 over 1 s along out-quad while the child "blade" scales from 1 to 3 linearly.
    static std::shared_ptr<AnimationClip> rise(bool looping) {
        // An empty path addresses the Animator's own object, and "blade" a child of that name.
        // Both tracks end at 1 s, so the clip is 1 s long and state time equals normalized time.
        auto clip = std::make_shared<AnimationClip>("rise");
        clip->positionKey("", 0, {0, 0, 0})
            .positionKey("", 1, {0, 2, 0}, Ease::OutQuad)
            .scaleKey("blade", 0, {1, 1, 1})
            .scaleKey("blade", 1, {3, 3, 3})
            .setLooping(looping);
        return clip;
    }
    float y() const { return knife->transform().localPosition().y; }
};

TEST_F(AnimatorTest, SamplesKeysExactlyAndEasedBetweenThenHoldsTheLastPose) {
    // The child must carry the name used as the track path, or the scale keys have nothing to
    // drive.
    GameObject* blade = GameObject::create("blade", &knife->transform());
    animator->addState("rise", rise(false));
    animator->play("rise");

    runFor(0.5);
    EXPECT_NEAR(y(), 1.5f, 1e-4f); // out-quad: three quarters of the way at half time
    EXPECT_NEAR(blade->transform().localScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(animator->isPlaying());

    // State time would now be 1.5 s, past the clip's end at 1 s, so the pose stays at the last key
    // instead of running beyond it.
    runFor(1.0);
    EXPECT_FLOAT_EQ(y(), 2.0f);
    EXPECT_FALSE(animator->isPlaying());
    // An enabled animator keeps writing its pose after its clip ended: others cannot move the object.
    knife->transform().setLocalPosition({5, 5, 5});
    frames(1);
    EXPECT_EQ(knife->transform().localPosition(), (Vector3{0, 2, 0}));
}

TEST_F(AnimatorTest, LoopingClipStartsOverAndDefaultStatePlaysOnStart) {
    // No play call follows: naming the state in defaultState is enough for the first frames to
    // start it.
    animator->addState("idle", rise(true));
    animator->defaultState = "idle";
    runFor(1.25);
    EXPECT_EQ(animator->currentStateName(), "idle");
    EXPECT_NEAR(y(), 2 * (1 - 0.75f * 0.75f), 1e-3f); // a quarter into the second pass
    // Normalized time counts finished passes too, so it reads 1.25 here and is not wrapped to
    // 0.25.
    EXPECT_NEAR(animator->normalizedTime(), 1.25f, 1e-3f);
    EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, StateSpeedAndUpdateModeSetTheClock) {
    // The third argument is the state's own speed, which multiplies with the time scale: 0.5 s *
    // 0.5 * 2 gives 0.5 s of state time.
    animator->addState("fast", rise(false), 2.0f);
    animator->play("fast");
    platform::Time::setTimeScale(0.5f);
    runFor(0.5); // 0.25 s of game time at twice the speed
    EXPECT_NEAR(animator->stateTime(), 0.5, 1e-6);

    platform::Time::setTimeScale(0);
    runFor(0.5);
    EXPECT_NEAR(animator->stateTime(), 0.5, 1e-6); // paused
    animator->updateMode = platform::AnimatorUpdateMode::UnscaledTime;
    // Unscaled time ignores the time scale of 0 but still obeys the state's speed: 0.25 s * 2 adds
    // 0.5 s to the 0.5 s already reached.
    runFor(0.25);
    EXPECT_NEAR(animator->stateTime(), 1.0, 1e-6); // real time goes on through the pause
}

TEST_F(AnimatorTest, PlayRestartsTheStateAndAnUnknownNameLogsAndChangesNothing) {
    animator->addState("rise", rise(false));
    animator->play("rise");
    runFor(0.5);

    animator->play("rise");
    // Play resets the clock at once, before another frame runs, even though the same state was
    // already playing.
    EXPECT_EQ(animator->stateTime(), 0.0);
    frames(1);
    EXPECT_NEAR(animator->stateTime(), 1.0 / 60, 1e-9);
    // After one frame the eased height is 2 * (1 - (59/60)^2), about 0.066, so the pose restarted
    // along with the clock.
    EXPECT_LT(y(), 0.1f);

    // Taken just before the failing call, so the difference counts only the line that call logs.
    const int before = errorLines();
    animator->play("knifeAnimation 0");
    EXPECT_EQ(errorLines(), before + 1);
    EXPECT_TRUE(platform::Log::hasLine("knifeAnimation 0"));
    EXPECT_EQ(animator->currentStateName(), "rise");
    EXPECT_NEAR(animator->stateTime(), 1.0 / 60, 1e-9);
    frames(1);
    EXPECT_NEAR(animator->stateTime(), 2.0 / 60, 1e-9); // still playing on
}

TEST_F(AnimatorTest, DisabledAnimatorStopsDrivingItsObjectAndResumesWhenEnabled) {
    animator->addState("rise", rise(false));
    animator->play("rise");
    runFor(0.5);
    const float left = y();

    animator->setEnabled(false);
    frames(1);
    EXPECT_EQ(y(), left); // stays where the last sample put it
    knife->transform().setLocalPosition({0.3f, -1, 0});
    runFor(1.0);
    EXPECT_EQ(knife->transform().localPosition(), (Vector3{0.3f, -1, 0})); // another write survives
    // A disabled Animator reports that it is not playing, although its clip is only half done and
    // its state time is kept.
    EXPECT_FALSE(animator->isPlaying());

    animator->setEnabled(true);
    frames(1);
    // The frame and the full second spent disabled add nothing; only the one frame after enabling
    // does.
    EXPECT_NEAR(animator->stateTime(), 0.5 + 1.0 / 60, 1e-6); // resumed, not restarted
    EXPECT_NEAR(y(), 2 * (1 - (0.5f - 1 / 60.0f) * (0.5f - 1 / 60.0f)), 1e-4f);
}

TEST_F(AnimatorTest, PlayWhileDisabledStartsFromTheBeginningWhenEnabled) {
    animator->addState("rise", rise(false));
    animator->play("rise");
    // Runs the clip to its end, so a start from 0 below can only come from the second play call
    // and not from a resumed clock.
    runFor(1.0);
    animator->setEnabled(false);
    animator->play("rise");
    animator->setEnabled(true);
    frames(1);
    EXPECT_NEAR(animator->stateTime(), 1.0 / 60, 1e-9);
}

TEST_F(AnimatorTest, BlendShapeKeysDriveTheSkinnedMeshAtTheTrackPath) {
    auto mesh = std::make_shared<platform::Mesh>("tube");
    // One vertex and one blend shape are enough: shape 0 exists, and index 3, keyed below, does
    // not.
    mesh->setVertices({{0, 0, 0}});
    mesh->addBlendShape("squeeze", {{0, 1, 0}});
    GameObject* tube = GameObject::create("tube", &knife->transform());
    auto* skin = tube->addComponent<platform::SkinnedMeshRenderer>();
    skin->setSharedMesh(mesh);

    AnimationClip clip("squeeze");
    // The arguments are path, shape index, time and weight. Shape 0 goes from 0 to 100 over 1 s,
    // so it stands at 50 after half a second.
    clip.blendShapeKey("tube", 0, 0, 0).blendShapeKey("tube", 0, 1, 100).blendShapeKey("tube", 3, 1, 100);
    animator->addState("squeeze", clip);
    animator->play("squeeze");
    runFor(0.5);
    EXPECT_NEAR(skin->getBlendShapeWeight(0), 50, 1e-2f);
    runFor(0.5);
    EXPECT_EQ(errorLines(), 1); // the missing blend shape 3, reported once
}

class AnimatorEvents : public AnimatorTest {
protected:
    // Sits on the same object as the Animator, where its events look for operations. The base
    // fixture is built first, so knife already exists here.
    EventReceiver* receiver = knife->addComponent<EventReceiver>();
};

TEST_F(AnimatorEvents, EachEventFiresOncePerPassAlsoWhenAFrameJumpsOverIt) {
    AnimationClip clip("jumpy");
    // Without setLength the clip would end at its last event, 0.5 s, and loop twice as often.
    clip.event(0, "ding").event(0.5f, "land").setLength(1).setLooping(true);
    animator->addState("jumpy", clip);
    animator->play("jumpy");
    for (int i = 0; i < 4; ++i) {
        engine.frame(0.3); // state time 0.3, 0.6, 0.9, 1.2
    }
    // The event at 0 fires in the first frame, 0.5 is crossed between 0.3 and 0.6, and the step
    // from 0.9 to 1.2 wraps past 1 and meets the event at 0 again. Frame 3 crosses nothing.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ding@1", "land@2", "ding@4"}));
}

TEST_F(AnimatorEvents, ANonLoopingClipFiresOnceAndAFrameOverManyLoopsFiresEveryLoop) {
    AnimationClip once("once");
    once.event(0.25f, "ding").setLength(0.5f);
    AnimationClip quick("quick");
    quick.event(0.05f, "land").setLength(0.1f).setLooping(true);
    animator->addState("once", once);
    animator->addState("quick", quick);

    animator->play("once");
    runFor(2.0);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"ding@15"})); // 0.25 s in, at 1/60 s a frame

    receiver->calls.clear();
    animator->play("quick");
    engine.frame(0.3);
    // A single step of 0.3 s covers three passes of 0.1 s, with the event due at 0.05, 0.15 and
    // 0.25.
    EXPECT_EQ(receiver->calls.size(), 3u);
}

TEST_F(AnimatorEvents, EventsPassTheirArgumentsAndAMissingReceiverLogsOneLine) {
    AnimationClip clip("calls");
    // No component here offers "EnableBtnz", so that event logs an error, while "grow" before it
    // still gets its argument.
    clip.event(0.1f, "grow", {2.5f}).event(0.2f, "EnableBtnz").setLength(1);
    animator->addState("calls", clip);
    animator->play("calls");
    runFor(0.5);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"grow 2.500000"}));
    EXPECT_EQ(errorLines(), 1);
    EXPECT_TRUE(platform::Log::hasLine("EnableBtnz"));
}

TEST_F(AnimatorEvents, AnEventThatPlaysAnotherStateEndsThatFramesEvents) {
    class Switcher : public platform::Component {
        PLATFORM_OPERATIONS(Switcher, PLATFORM_OP(Switcher, next))

    public:
        // Changes the state from inside the Animator's own event dispatch, so the Animator must
        // not go on with the old clip's events after the call returns.
        void next() { gameObject().getComponent<Animator>()->play("second"); }
    };
    knife->addComponent<Switcher>();
    AnimationClip first("first");
    first.event(0.1f, "next").event(0.2f, "ding").setLength(1);
    AnimationClip second("second");
    second.event(0, "land").setLength(1);
    animator->addState("first", first);
    animator->addState("second", second);
    animator->play("first");
    // One step passes both 0.1 and 0.2, so "next" and "ding" fall due in the same frame.
    engine.frame(0.3);
    EXPECT_TRUE(receiver->calls.empty()); // "ding" at 0.2 belonged to the state that was left
    frames(1);
    // The event at time 0 of the new state waits for the next frame's advance; it does not fire in
    // the frame that switched.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"land@2"}));
    EXPECT_EQ(animator->currentStateName(), "second");
}

} // namespace
