/*
 * Covers how tweens end: by completing, by being killed, or because their target or the engine's
 * content goes away. Callbacks write labelled entries into a shared list, so the tests can compare
 * exact order as well as final values. Tweens are updated in the order of their creation, and a
 * kill may come from inside a callback in that same pass. Killing with completion writes the end
 * value and runs update and then complete, while a plain kill or a dead target is silent. Handles
 * stay usable after their tween is gone.
 */
#include "TweenTestSupport.h"

#include <string>
#include <vector>

using platform::GameObject;
using platform::Transform;
using platform::Tween;
using platform::TweenHandle;
using platform::Vector3;
using tweentest::Hook;

namespace {

class TweenLifetime : public tweentest::TweenTest {
protected:
    // Tests clear this before the step that matters, so that only its callbacks are compared.
    std::vector<std::string> calls;

    /// Records "<label> update" and "<label> complete".
    TweenHandle recorded(TweenHandle h, const std::string& label) {
        // The label is captured by value because the callbacks run long after this call has
        // returned. A callback set on the returned handle replaces the one given here.
        return h.onUpdate([this, label] { calls.push_back(label + " update"); }).onComplete([this, label] {
            calls.push_back(label + " complete");
        });
    }
};

TEST_F(TweenLifetime, TweensOfADeadTargetEndWithoutCallbacks) {
    Transform& box = make("box");
    auto* hook = box.gameObject().addComponent<Hook>();
    const TweenHandle move = recorded(Tween::moveX(box, 4, 1.0f), "move");
    float level = 0;
    const TweenHandle tied = recorded(Tween::value(0, 1, 1.0f, [&](float v) { level = v; }), "tied");
    // A value tween has no object of its own; naming a target ties its life to that object, or to
    // a single component as with the hook below.
    tied.setTarget(&box.gameObject());
    Transform& other = make("other");
    const TweenHandle onHook = recorded(Tween::value(0, 1, 1.0f, [](float) {}).setTarget(hook), "hook");
    const TweenHandle survivor = Tween::moveX(other, 4, 1.0f);

    step(1);
    platform::destroy(hook); // a component dies alone; its object lives on
    step(1);                 // gone at the end of this frame
    calls.clear();
    step(1);
    // The hook's tween is missing, though the object it sat on is alive and still runs the other
    // two.
    EXPECT_EQ(calls, (std::vector<std::string>{"move update", "tied update"}));
    platform::destroy(&box.gameObject());
    step(1);
    calls.clear();
    // The setter must not run after the target's death either, so the last value it wrote is kept
    // for comparison.
    const float levelAtDeath = level;
    step(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(level, levelAtDeath);
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(tied.isActive());
    EXPECT_FALSE(onHook.isActive());
    EXPECT_FALSE(survivor.isActive()); // completed normally
    EXPECT_EQ(other.position().x, 4.0f);
}

TEST_F(TweenLifetime, KillTargetEndsEveryTweenOfTheObjectAndNoOther) {
    Transform& box = make("box");
    auto* hook = box.gameObject().addComponent<Hook>();
    Transform& other = make("other");
    const TweenHandle move = Tween::moveX(box, 4, 1.0f);
    const TweenHandle grow = Tween::scale(box, 2.0f, 1.0f);
    const TweenHandle fade = Tween::value(0, 1, 1.0f, [](float) {}).setTarget(hook);
    const TweenHandle elsewhere = Tween::moveX(other, 4, 1.0f);
    step(1);
    EXPECT_TRUE(Tween::isTweening(box.gameObject()));
    // Killing by object reaches tweens on its transform as well as those tied to one of its
    // components, here the hook.
    Tween::killTarget(box.gameObject());
    EXPECT_FALSE(move.isActive() || grow.isActive() || fade.isActive());
    EXPECT_FALSE(Tween::isTweening(box));
    EXPECT_TRUE(elsewhere.isActive());
    step(1);
    // One quarter-second step of a one-second move to 4 gives x = 1.
    EXPECT_EQ(box.position().x, 1.0f); // left where the kill found it
}

TEST_F(TweenLifetime, KillingWithCompleteWritesTheEndAndCallsUpdateThenComplete) {
    Transform& box = make("box", {1, 0, 0});
    recorded(Tween::moveX(box, 3, 1.0f).setRelative().setDelay(5), "delayed");
    recorded(Tween::scale(box, 2.0f, 1.0f), "grow");
    step(1);
    calls.clear();
    Tween::killTarget(box, true);
    // Start 1 plus the relative 3 gives 4.
    EXPECT_EQ(box.position().x, 4.0f); // the start is read at the kill, as the delay never ended
    EXPECT_EQ(box.localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"delayed update", "delayed complete", "grow update", "grow complete"}));
    EXPECT_EQ(live(), 0);
}

TEST_F(TweenLifetime, CallbacksMayKillAndCreateTweensDuringThePass) {
    Transform& box = make("box");
    // Declared ahead of the tween and captured by reference, so that the callback sees the handle
    // assigned after creation.
    TweenHandle self;
    int selfUpdates = 0;
    self = Tween::moveX(box, 4, 1.0f).onUpdate([&] {
        if (++selfUpdates == 2) {
            self.kill();
        }
    });
    TweenHandle later;
    TweenHandle chained;
    // This onComplete replaces the recorded one, hence the entry pushed by hand. A quarter second
    // is one step, so it completes in the first pass.
    recorded(Tween::moveY(box, 1, 0.25f), "first").onComplete([&] {
        calls.push_back("first complete");
        later.kill(); // created after this one: skipped in this very pass
        chained = recorded(Tween::moveZ(box, 7, 0.0f), "chained");
    });
    later = recorded(Tween::scale(box, 9.0f, 1.0f), "later");
    TweenHandle finisher;
    finisher = recorded(Tween::value(0, 1, 1.0f, [](float) {}), "finisher").onUpdate([&] {
        calls.push_back("finisher update");
        finisher.kill(true); // from inside its own update: completes once, no second update
    });
    TweenHandle quitter;
    quitter = recorded(Tween::value(0, 1, 0.25f, [](float) {}), "quitter").onUpdate([&] {
        calls.push_back("quitter update");
        quitter.kill(); // in its final update: no complete
    });

    step(3);
    EXPECT_EQ(selfUpdates, 2);
    // No "later" entry appears, as it was killed before its turn. The chained tween, created in
    // mid-pass, comes after those that were already there.
    EXPECT_EQ(calls, (std::vector<std::string>{"first update", "first complete", "finisher update", "finisher complete",
                                               "quitter update", "chained update", "chained complete"}));
    // x is 2 from two of four updates before the tween killed itself, y is 1 from "first" and z is
    // 7 from "chained"; the three share one transform without overwriting each other.
    EXPECT_EQ(box.position(), (Vector3{2, 1, 7}));
    EXPECT_EQ(box.localScale(), Vector3::one());
    EXPECT_EQ(live(), 0);
}

TEST_F(TweenLifetime, KillTargetFromInsideATweenOfThatTargetIsSafe) {
    Transform& box = make("box");
    int completes = 0;
    // The kill comes from the first tween's own update and completes both tweens, including the
    // one that is running. The second step would show it if either completed twice.
    Tween::moveX(box, 4, 1.0f).onUpdate([&] { Tween::killTarget(box, true); }).onComplete([&] { ++completes; });
    Tween::scale(box, 2.0f, 1.0f).onComplete([&] { ++completes; });
    step(2);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(box.position().x, 4.0f);
    EXPECT_EQ(box.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenLifetime, HandlesOutliveTheirTweens) {
    Transform& box = make("box");
    EXPECT_FALSE(TweenHandle().isActive());
    // A handle that never had a tween accepts the whole chain of calls and does nothing.
    TweenHandle().setDelay(1).kill(true);
    int completes = 0;
    const TweenHandle h = Tween::moveX(box, 1, 0.0f).onComplete([&] { ++completes; });
    step(1);
    // The zero-length tween finished in the step before, so neither the new callback nor the kill
    // may have an effect; the count stays at 1.
    h.setEase(platform::Ease::OutBack).onComplete([&] { ++completes; }).kill(true);
    step(1);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenLifetime, ClearingTheEngineEndsEveryTweenSilently) {
    Transform& box = make("box");
    int calls = 0;
    Tween::value(0, 1, 1.0f, [&](float) { ++calls; });
    Tween::moveX(box, 1, 1.0f).onUpdate([&] { ++calls; });
    engine.clearAll();
    step(4);
    // One counter serves the setter and the update callback, so zero means that neither ran,
    // during the clearing or after it.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(live(), 0);
}

} // namespace
