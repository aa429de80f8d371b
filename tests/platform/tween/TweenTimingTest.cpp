/*
 * Checks when tweens start, write and finish, by stepping the engine by known amounts and
 * comparing positions, scales and callback logs with values worked out by hand. A tween created
 * between frames has advanced by a full step after the next frame, while one created inside an
 * update writes its start value in that same frame. Order of creation matters, because tweens on
 * one property write in turn and the last write stays.
 */
#include "TweenTestSupport.h"

#include "platform/core/Time.h"

#include <string>
#include <vector>

using platform::Ease;
using platform::LoopType;
using platform::Transform;
using platform::Tween;
using platform::Vector3;
using tweentest::Hook;

namespace {

class TweenTiming : public tweentest::TweenTest {};

TEST_F(TweenTiming, ValueFollowsTheClockAndEndsExactlyWithUpdateThenComplete) {
    Transform& t = make("box", {0.1f, 5, 0});
    std::vector<std::string> calls;
    // Half way, x is 0.1 + 0.6 * 0.5 = 0.4 and y is 5 - 4 * 0.5 = 3. The callbacks read the
    // transform itself, so the log also proves that the value is written before onUpdate runs.
    Tween::move(t, {0.7f, 1, 0}, 1.0f)
        .onUpdate([&] { calls.push_back("update " + std::to_string(t.position().x)); })
        .onComplete([&] { calls.push_back("complete " + std::to_string(t.position().x)); });

    step(2);
    EXPECT_FLOAT_EQ(t.position().x, 0.4f);
    EXPECT_FLOAT_EQ(t.position().y, 3.0f);
    step(2);
    EXPECT_EQ(t.position(), (Vector3{0.7f, 1, 0})); // the end value itself, not start + (end - start) * 1
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0.250000", "update 0.400000", "update 0.550000",
                                               "update 0.700000", "complete 0.700000"}));
    EXPECT_EQ(live(), 0);
}

TEST_F(TweenTiming, TweenCreatedInUpdateWritesItsStartBeforeLateUpdateOfThatFrame) {
    Transform& t = make("box", {2, 0, 0});
    auto* hook = t.gameObject().addComponent<Hook>();
    std::vector<std::string> seen;
    hook->onUpdate = [&] {
        // Both tweens are created once, in the second frame. The zero-length scale must begin,
        // update and complete within that frame, so lateUpdate already sees scale 3, while the
        // move has only written its start, 2.
        if (platform::Time::frameCount() == 2) {
            Tween::moveX(t, 6, 1.0f).onUpdate([&] { seen.push_back("move"); });
            Tween::scale(t, 3.0f, 0.0f).onUpdate([&] { seen.push_back("jump update"); }).onComplete([&] {
                seen.push_back("jump complete");
            });
        }
    };
    hook->onLateUpdate = [&] {
        if (platform::Time::frameCount() == 2) {
            seen.push_back("late x=" + std::to_string(t.position().x) + " s=" + std::to_string(t.localScale().y));
        }
    };
    step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"move", "jump update", "jump complete", "late x=2.000000 s=3.000000"}));
    step(1);
    // One quarter-second step after the start: 2 + (6 - 2) * 0.25 = 3. The creation frame itself
    // added nothing to the tween's clock.
    EXPECT_FLOAT_EQ(t.position().x, 3.0f);
}

TEST_F(TweenTiming, DelayedTweensReadTheirStartWhenTheirDelayEnds) {
    // The lid: toward A (y 8) over 2 s after 2 s, toward B (y -4) over 1 s after 3 s.
    Transform& lid = make("lid");
    Tween::moveY(lid, 8, 2.0f).setDelay(2);
    // The start is read when the delay ends, not here. At 3.5 s A has written 4 + 4 * 0.75 = 7,
    // then B writes 6 - 10 * 0.5 = 1, which stays because B was created later.
    Tween::moveY(lid, -4, 1.0f).setDelay(3);
    step(4);
    EXPECT_EQ(lid.position().y, 0.0f); // nothing has begun, so nothing was written
    lid.setPosition({0, 4, 0});
    step(4);
    EXPECT_FLOAT_EQ(lid.position().y, 4.0f); // A began from 4, where the lid was at 2 s
    step(4);
    EXPECT_FLOAT_EQ(lid.position().y, 6.0f); // A half way; B began from there
    step(2);
    EXPECT_FLOAT_EQ(lid.position().y, 1.0f); // B half way from 6 to -4, written after A's 7
    step(2);
    EXPECT_EQ(lid.position().y, -4.0f);
}

TEST_F(TweenTiming, ZeroLengthTweenWithADelayJumpsWhenTheDelayEnds) {
    Transform& t = make("box");
    int completes = 0;
    Tween::scale(t, 5.0f, 0.0f).setDelay(0.5f).onComplete([&] { ++completes; });
    // At 0.25 s the delay of 0.5 s is still running, so the scale must be untouched even though
    // the tween has no length.
    step(1);
    EXPECT_EQ(t.localScale(), Vector3::one());
    step(1);
    EXPECT_EQ(t.localScale(), (Vector3{5, 5, 5}));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTiming, NewerTweenOnThePropertyWritesLastAndWins) {
    Transform& t = make("box");
    Tween::moveX(t, 10, 1.0f);
    // In the first frame the older tween writes 2.5 and the newer one takes that as its start. At
    // 0.5 s the newer one gives 2.5 - 12.5 * 0.5 = -3.75.
    Tween::moveX(t, -10, 1.0f);
    step(2);
    // The newer one read its start (2.5) after the older wrote in the first pass, and overwrites it since.
    EXPECT_FLOAT_EQ(t.position().x, -3.75f);
    step(2);
    EXPECT_EQ(t.position().x, -10.0f);
}

TEST_F(TweenTiming, GameTimeTweenPausesAtTimeScaleZeroWhileRealTimeTweenRuns) {
    Transform& t = make("box");
    // Scale zero stops the game clock but frames still run, so x stays at 0 while y reaches 2
    // after half a second. Back at scale 1, x needs its full second from there and is only half
    // way when y ends.
    platform::Time::setTimeScale(0);
    Tween::moveX(t, 4, 1.0f);
    Tween::moveY(t, 4, 1.0f).setRealTime();
    step(2);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_FLOAT_EQ(t.position().y, 2.0f);
    platform::Time::setTimeScale(1);
    step(2);
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
    EXPECT_EQ(t.position().y, 4.0f);
}

TEST_F(TweenTiming, TenFramesOfATenthCompleteAOneSecondTweenOnTheTenth) {
    Transform& t = make("box");
    int completes = 0;
    // Ten additions of 0.1 in double fall just short of 1, so completion needs a small tolerance.
    // A strict comparison with the duration would finish one frame late, on the eleventh.
    Tween::moveX(t, 1, 1.0f).onComplete([&] { ++completes; });
    frames(9, 0.1);
    EXPECT_EQ(completes, 0);
    frames(1, 0.1); // the clock reads 0.9999999999999999 now
    EXPECT_EQ(completes, 1);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> everyHalfSecond; ///< x from 0.5 s on; a 0 to 4 move over 1 s per round
    bool activeAfter;
};

// A round's boundary already belongs to the next round: at 1 s a restarting loop reads 0 again,
// and a yoyo reads 4 and turns. The last round keeps its own end, so two yoyo rounds finish at 0
// and three at 4.
TEST_F(TweenTiming, LoopsRestartOrPlayBackwardAndEndWhereTheLastRoundEnds) {
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, {2, 0, 2, 4}, false},
        {"yoyo twice", 2, LoopType::Yoyo, {2, 4, 2, 0}, false},
        {"yoyo three times", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4}, false},
        {"yoyo forever", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0, 2}, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = make(c.name);
        const platform::TweenHandle h = Tween::moveX(t, 4, 1.0f).setLoops(c.loops, c.type);
        for (float expected : c.everyHalfSecond) {
            step(2);
            EXPECT_FLOAT_EQ(t.position().x, expected);
        }
        EXPECT_EQ(h.isActive(), c.activeAfter);
        // The endless loop has to be stopped by hand; for the finished cases the handle is already
        // inactive.
        h.kill();
    }
}

TEST_F(TweenTiming, YoyoPlaysItsBackwardRoundsAsTheForwardRoundReversed) {
    Transform& t = make("box");
    Tween::moveX(t, 4, 1.0f).setEase(Ease::InQuad).setLoops(2, LoopType::Yoyo);
    step(1);
    EXPECT_FLOAT_EQ(t.position().x, 0.25f); // 4 * 0.25^2
    step(4);
    // The backward round eases the mirrored progress, 1 - 0.25 = 0.75. Easing the way back from
    // its own start would give 4 - 4 * 0.25^2 = 3.75 instead.
    EXPECT_FLOAT_EQ(t.position().x, 2.25f); // a quarter into the way back: 4 * 0.75^2
}

} // namespace
