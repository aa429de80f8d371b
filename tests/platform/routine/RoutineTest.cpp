/*
 * Exercises coroutines and delayed calls that components start by operation name. Waiter and
 * SelfStopper list their callable methods in a macro, and the tests start them, step the engine
 * frame by frame and compare what was logged or counted. A routine's body runs at once up to its
 * first wait; the scheduler resumes it in later frames. Names, arguments and the object's active
 * state are checked when the start is requested, and a refusal gives a false handle and a log
 * line.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/routine/Operations.h"
#include "platform/routine/RoutineScheduler.h"

using platform::GameObject;
using platform::Routine;

namespace {

class Waiter : public platform::Component {
    // The names listed here are the ones that can be started or invoked by string. inner() is left
    // out, as it is only awaited directly by outer(). ping() is listed but returns void, so
    // invoke() accepts it and startRoutine() does not.
    PLATFORM_OPERATIONS(Waiter, PLATFORM_OP(Waiter, gameWait), PLATFORM_OP(Waiter, realWait),
                        PLATFORM_OP(Waiter, counted), PLATFORM_OP(Waiter, outer), PLATFORM_OP(Waiter, ping),
                        PLATFORM_OP(Waiter, greet))
public:
    std::vector<std::string> log;
    int pings = 0;

    // The first entry is written during startRoutine() itself; the second carries the frame
    // number, so tests can tell exactly which frame resumed it.
    Routine gameWait(float seconds) {
        log.push_back("game:begin");
        co_await platform::WaitForSeconds{seconds};
        log.push_back("game:end@" + std::to_string(platform::Time::frameCount()));
    }
    Routine realWait(float seconds) {
        co_await platform::WaitForSecondsRealtime{seconds};
        log.push_back("real:end@" + std::to_string(platform::Time::frameCount()));
    }
    // The label is taken by value, so the coroutine keeps its own copy across waits, after the
    // caller's argument is gone.
    Routine counted(int times, std::string label) {
        for (int i = 0; i < times; ++i) {
            log.push_back(label + std::to_string(i));
            co_await platform::WaitForNextFrame{};
        }
    }
    Routine inner() {
        co_await platform::WaitForSeconds{0.1f};
        log.push_back("inner");
    }
    // Suspended until inner() has run to its end, so "inner" is always logged before "outer".
    Routine outer() {
        co_await inner();
        log.push_back("outer");
    }
    // co_return is what makes this a coroutine, as it has no wait; it finishes inside
    // startRoutine().
    Routine greet(std::string who) {
        log.push_back("hello " + who);
        co_return;
    }
    void ping() { ++pings; }
};

class Routines : public testing_support::EngineTest {
protected:
    Waiter* waiter = GameObject::create("waiter")->addComponent<Waiter>();
};

TEST_F(Routines, GameWaitResumesOnTheFirstFrameThatReachesIt) {
    frames(1);
    waiter->startRoutine("gameWait", 0.5f);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"game:begin"}));
    // 29 frames of 1/60 s are about 0.483 s, just short of the half second; the next frame reaches
    // it.
    frames(29);
    EXPECT_EQ(waiter->log.size(), 1u);
    frames(1);
    EXPECT_EQ(waiter->log.back(), "game:end@31"); // started on frame 1, 30 frames of 1/60 s later
}

// A wait of zero still gives up control: the rest of the body runs in the next frame, not inside
// startRoutine().
TEST_F(Routines, ZeroSecondWaitResumesOnTheNextFrame) {
    waiter->startRoutine("gameWait", 0.0f);
    EXPECT_EQ(waiter->log.size(), 1u);
    frames(1);
    EXPECT_EQ(waiter->log.back(), "game:end@1");
}

TEST_F(Routines, RealTimeWaitRunsWhileTheGameIsPausedAndGameWaitDoesNot) {
    // With game time standing still only the real-time wait can end: 0.25 s is 15 frames of 1/60
    // s. The scale is static state, so it is put back to 1 for whatever runs next.
    platform::Time::setTimeScale(0);
    waiter->startRoutine("realWait", 0.25f);
    waiter->startRoutine("gameWait", 0.25f);
    frames(60);
    platform::Time::setTimeScale(1);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"game:begin", "real:end@15"}));
}

TEST_F(Routines, DeactivatingTheObjectStopsItsRoutinesButDisablingTheComponentDoesNot) {
    waiter->startRoutine("counted", 100, std::string("a"));
    frames(2);
    waiter->setEnabled(false);
    frames(2);
    // a0 comes from the start, a1 and a2 from the first two frames, a3 and a4 from the two frames
    // with the component disabled.
    EXPECT_EQ(waiter->log.size(), 5u);
    waiter->gameObject().setActive(false);
    frames(3);
    // Activating the object again does not revive the routine: the log stays at five entries and
    // the scheduler holds nothing.
    waiter->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(waiter->log.size(), 5u);
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(Routines, DestroyingTheObjectEndsItsRoutines) {
    waiter->startRoutine("counted", 100, std::string("a"));
    platform::destroy(&waiter->gameObject());
    frames(3);
    EXPECT_EQ(engine.routines().count(), 0);
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
    waiter->gameObject().setActive(false);
    EXPECT_FALSE(waiter->startRoutine("gameWait", 1.0f));
    EXPECT_TRUE(platform::Log::hasLine("inactive"));
}

// Both "counted" routines write once at the start and once in the single frame, in the order they
// were started. Stopping by name removes the pair and leaves the ten-second gameWait as the one
// still counted.
TEST_F(Routines, StopByNameStopsEveryRoutineStartedUnderIt) {
    waiter->startRoutine("counted", 100, std::string("a"));
    waiter->startRoutine("counted", 100, std::string("b"));
    waiter->startRoutine("gameWait", 10.0f);
    frames(1);
    waiter->stopRoutine("counted");
    frames(3);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"a0", "b0", "game:begin", "a1", "b1"}));
    EXPECT_EQ(engine.routines().count(), 1);
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
    waiter->startRoutine("outer");
    runFor(0.2);
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"inner", "outer"}));
}

// Four ways to be refused: an unknown name, a missing argument, one of the wrong type, and an
// operation that is not a routine. The log is cleared before each case so that exactly one line
// can be demanded.
TEST_F(Routines, NamesAndArgumentsAreCheckedWithOneLogLine) {
    struct Case {
        std::function<platform::RoutineHandle()> start;
        const char* line;
    };
    const Case cases[] = {
        {[&] { return waiter->startRoutine("nosuch"); }, "Coroutine 'nosuch' couldn't be started"},
        {[&] { return waiter->startRoutine("gameWait"); }, "arguments that do not fit"},
        {[&] { return waiter->startRoutine("gameWait", std::string("x")); }, "arguments that do not fit"},
        {[&] { return waiter->startRoutine("ping"); }, "Coroutine 'ping' couldn't be started"},
    };
    for (const Case& c : cases) {
        platform::Log::clear();
        EXPECT_FALSE(c.start());
        EXPECT_EQ(platform::Log::lines().size(), 1u);
        EXPECT_TRUE(platform::Log::hasLine(c.line)) << c.line;
    }
    // Numbers convert and a text literal becomes a std::string.
    waiter->startRoutine("gameWait", 1);
    waiter->startRoutine("greet", "you");
    EXPECT_EQ(waiter->log.back(), "hello you");
}

TEST_F(Routines, DelayedCallsUseGameTimeAndCanBeCancelled) {
    waiter->invoke("ping", 0.5f);
    EXPECT_TRUE(waiter->isInvoking("ping"));
    frames(29);
    EXPECT_EQ(waiter->pings, 0);
    frames(1);
    EXPECT_EQ(waiter->pings, 1);
    // Without a name isInvoking() asks about any pending call; a single call is no longer pending
    // once it has been made.
    EXPECT_FALSE(waiter->isInvoking());

    waiter->invokeRepeating("ping", 0.1f, 0.25f);
    runFor(0.6); // at 0.1, 0.35, 0.6
    // One call from the first part plus three repeats: the first after 0.1 s, the others 0.25 s
    // apart.
    EXPECT_EQ(waiter->pings, 4);
    waiter->cancelInvoke("ping");
    runFor(1);
    EXPECT_EQ(waiter->pings, 4);
}

TEST_F(Routines, DelayedCallsGoOnWhileInactiveAndEndWithTheComponent) {
    // A zero delay does not call in place but in the next frame, and deactivating the object does
    // not cancel it, unlike a routine.
    waiter->invoke("ping", 0.0f);
    EXPECT_EQ(waiter->pings, 0);
    waiter->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(waiter->pings, 1);

    waiter->invoke("ping", 0.1f);
    platform::destroy(waiter);
    runFor(0.5);
    // The component is gone, so its counter cannot be read; an empty log shows that the dropped
    // call was not reported either.
    EXPECT_EQ(platform::Log::lines().size(), 0u);
}

// The name is checked when invoke() is called, not a second later, so the line is there without a
// single frame having run.
TEST_F(Routines, UnknownDelayedCallWritesOneLine) {
    waiter->invoke("nosuch", 1);
    EXPECT_FALSE(waiter->isInvoking());
    EXPECT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_TRUE(platform::Log::hasLine("nosuch couldn't be called"));
}

// A component whose routine stops itself and starts another while running.
class SelfStopper : public platform::Component {
    PLATFORM_OPERATIONS(SelfStopper, PLATFORM_OP(SelfStopper, loop), PLATFORM_OP(SelfStopper, other))
public:
    int loops = 0, others = 0;
    // stopRoutine() cannot cut short the body that is running: on the third pass it still starts
    // "other" and goes on to the co_await, and is then not resumed. That is why loops stays at 3
    // although five frames are run.
    Routine loop() {
        while (true) {
            ++loops;
            if (loops == 3) {
                stopRoutine("loop");
                startRoutine("other");
            }
            co_await platform::WaitForEndOfFrame{};
        }
    }
    // Reaching 2 shows that the routine started from inside another one was also resumed after its
    // own wait.
    Routine other() {
        ++others;
        co_await platform::WaitForFixedUpdate{};
        ++others;
    }
};

TEST_F(Routines, ARoutineMayStopItselfAndStartAnotherWhileRunning) {
    auto* s = GameObject::create("s")->addComponent<SelfStopper>();
    s->startRoutine("loop");
    frames(5);
    EXPECT_EQ(s->loops, 3);
    EXPECT_EQ(s->others, 2);
}

} // namespace
