/*
 * Turns what a routine awaits into a WaitState for the scheduler to act on. The clocks come from
 * the scheduler in gActiveScheduler, which is set while a routine is being resumed. An awaited
 * child is started at once, and its parent suspends only if the child is still unfinished.
 */
#include "platform/routine/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

#include <exception>

namespace platform {

namespace detail {
// The scheduler whose routine is running now; awaitables are only evaluated inside a routine.
RoutineScheduler* gActiveScheduler = nullptr;

WaitState makeTimedWait(WaitKind kind, float seconds) {
    WaitState s;
    s.kind = kind;
    if (gActiveScheduler != nullptr) {
        const Clock& c = gActiveScheduler->clock();
        // At game time 12.0, a game-time wait of 2.5 seconds gets 14.5 here.
        s.until = (kind == WaitKind::GameSeconds ? c.gameTime : c.realTime) + static_cast<double>(seconds);
        s.sinceFrame = c.frameCount;
        s.sinceStep = c.fixedStepCount;
    }
    return s;
}

WaitState makeFrameWait(WaitKind kind) {
    return makeTimedWait(kind, 0);
}

std::uint64_t startChildRoutine(Routine&& child) {
    if (gActiveScheduler == nullptr) {
        return 0;
    }
    return gActiveScheduler->startChild(std::move(child));
}
} // namespace detail

void Routine::promise_type::unhandled_exception() {
    failed = true;
    // Rethrown only to read its message; since it is caught here, the routine reaches its final
    // suspend and the scheduler ends it like one that returned.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::error(std::string("A routine stopped with an exception: ") + e.what());
    } catch (...) {
        Log::error("A routine stopped with an exception");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    const std::uint64_t id = detail::startChildRoutine(std::move(child));
    if (id == 0) {
        return {this, WaitState{}}; // already finished: go straight on
    }
    WaitState s = detail::makeFrameWait(WaitKind::Routine);
    s.child = id;
    return {this, std::move(s)};
}

} // namespace platform
