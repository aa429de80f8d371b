// The frame loop's own cost: components with empty updates and routines waiting on game time.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Operations.h"

#include <benchmark/benchmark.h>

namespace {

// The update does nothing, so the time measured per component is the engine's cost of reaching and
// calling it.
class Idle : public platform::Component {
protected:
    void update() override {}
};

class Sleeper : public platform::Component {
    // frameWith starts this routine by the string "sleep", so a rename has to change both places.
    PLATFORM_OPERATIONS(Sleeper, PLATFORM_OP(Sleeper, sleep))
public:
    platform::Routine sleep() {
        // At 1/60 s a frame, one wait spans about 60 000 frames; the loop then waits again, so the
        // number of waiting routines stays constant however long the benchmark runs.
        while (true) {
            co_await platform::WaitForSeconds{1000.0f};
        }
    }
};

void frameWith(benchmark::State& state, int components, int routines) {
    platform::Log::setEcho(nullptr);
    platform::Engine engine;
    for (int i = 0; i < components; ++i) {
        platform::GameObject::create("idle")->addComponent<Idle>();
    }
    for (int i = 0; i < routines; ++i) {
        platform::GameObject::create("sleeper")->addComponent<Sleeper>()->startRoutine("sleep");
    }
    engine.frame(1.0 / 60); // starts run once, outside the timing
    for (auto _ : state) {
        engine.frame(1.0 / 60);
    }
    // Seconds of frame time per work item (shown in ns).
    const auto perItem = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
    // Inverted, the counter is time / (iterations * components): a 50 us frame with 1000
    // components shows 50 ns. A count of zero would divide by zero, hence the guards.
    if (components > 0) {
        state.counters["per_component"] = benchmark::Counter(components, perItem);
    }
    if (routines > 0) {
        state.counters["per_routine"] = benchmark::Counter(routines, perItem);
    }
}

void BM_FrameEmptyUpdates(benchmark::State& state) {
    frameWith(state, 1000, 0);
}
void BM_FrameWaitingRoutines(benchmark::State& state) {
    frameWith(state, 0, 1000);
}
// Both counters divide the whole frame's time here, so neither isolates its own kind of work.
void BM_FrameUpdatesAndRoutines(benchmark::State& state) {
    frameWith(state, 1000, 1000);
}

} // namespace

BENCHMARK(BM_FrameEmptyUpdates);
BENCHMARK(BM_FrameWaitingRoutines);
BENCHMARK(BM_FrameUpdatesAndRoutines);
