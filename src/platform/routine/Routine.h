#pragma once

// Timed routines are C++20 coroutines returning Routine. A component starts one (by value or by its
// name, routine/Operations.h) and the engine resumes it when what it waits for has happened:
//
//     Routine Door::openSlowly(float seconds) {
//         co_await WaitForSeconds{seconds};        // game time, scaled by the time scale
//         co_await WaitForSecondsRealtime{0.5f};   // real time, runs on while the game is paused
//         co_await WaitForNextFrame{};
//         co_await WaitForEndOfFrame{};
//         co_await WaitForFixedUpdate{};
//         co_await WaitUntil{[this] { return ready_; }};
//         co_await closeAgain();                    // another routine, to its end
//         WebResponse r = co_await web.getText(url); // a web request, to its response
//     }
//
// When a routine starts it runs at once up to its first wait. A wait is over no earlier than the next
// frame (end-of-frame and fixed-step waits excepted): a zero-second wait resumes in the next frame.
// Game-time and real-time waits resume in the frame phase after updates; a wait of s seconds started
// at time t resumes in the first frame whose clock is at least t + s.
//
// Coroutine frames keep `this` of their component; the engine destroys a routine's frame before its
// component goes, so a suspended routine never touches a dead object. Lambda coroutines must not
// capture by reference anything that may die first.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Until, Routine };

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

/// What a suspended routine waits for; filled by the awaitables, read by the scheduler.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;             ///< clock value for timed waits
    std::uint64_t sinceFrame = 0; ///< frame in which the wait began
    std::uint64_t sinceStep = 0;  ///< fixed step count when the wait began
    std::function<bool()> condition;
    std::uint64_t child = 0; ///< routine id awaited
};

class Routine;

/// Something from outside the scheduler a routine can wait for (a web request): it says whether it is
/// ready now, gives a condition the scheduler checks once per frame, and hands over a value at the end.
template <class A>
concept ExternalWaitable = requires(const A& a) {
    { a.isReady() } -> std::convertible_to<bool>;
    { a.readyCondition() } -> std::convertible_to<std::function<bool()>>;
    a.result();
};

/// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
/// The hooks awaitables use to read the clocks and hand over child routines.
WaitState makeTimedWait(WaitKind kind, float seconds);
WaitState makeFrameWait(WaitKind kind);
std::uint64_t startChildRoutine(Routine&& child);
} // namespace detail

class Routine {
public:
    struct promise_type {
        WaitState wait;
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            WaitState state;
            bool await_ready() const noexcept { return state.kind == WaitKind::None; }
            void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(state); }
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(WaitForSeconds w) {
            return {this, detail::makeTimedWait(WaitKind::GameSeconds, w.seconds)};
        }
        Awaiter await_transform(WaitForSecondsRealtime w) {
            return {this, detail::makeTimedWait(WaitKind::RealSeconds, w.seconds)};
        }
        Awaiter await_transform(WaitForNextFrame) { return {this, detail::makeFrameWait(WaitKind::NextFrame)}; }
        Awaiter await_transform(WaitForEndOfFrame) { return {this, detail::makeFrameWait(WaitKind::EndOfFrame)}; }
        Awaiter await_transform(WaitForFixedUpdate) { return {this, detail::makeFrameWait(WaitKind::FixedStep)}; }
        Awaiter await_transform(WaitUntil w) {
            WaitState s = detail::makeFrameWait(WaitKind::Until);
            s.condition = std::move(w.condition);
            return {this, std::move(s)};
        }
        Awaiter await_transform(WaitWhile w) {
            WaitState s = detail::makeFrameWait(WaitKind::Until);
            s.condition = [c = std::move(w.condition)] { return !c(); };
            return {this, std::move(s)};
        }
        Awaiter await_transform(Routine&& child);

        template <ExternalWaitable A>
        struct ExternalAwaiter {
            promise_type* promise;
            A waitable;
            bool await_ready() const { return waitable.isReady(); }
            void await_suspend(std::coroutine_handle<>) {
                WaitState s = detail::makeFrameWait(WaitKind::Until);
                s.condition = waitable.readyCondition();
                promise->wait = std::move(s);
            }
            auto await_resume() { return waitable.result(); }
        };
        /// Waits until the waitable is ready, checked in phase 5 of each later frame; gives its result.
        template <ExternalWaitable A>
        ExternalAwaiter<std::decay_t<A>> await_transform(A&& waitable) {
            return {this, std::forward<A>(waitable)};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    /// Hands the coroutine over to the scheduler, which then owns its frame.
    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

} // namespace platform
