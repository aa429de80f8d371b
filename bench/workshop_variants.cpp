// Loading a workshop scene: the unicorn's (scene 2) against the rainbow's and the butterfly's (3 and 4),
// which build the unicorn's world and then dress it, grow pieces and refit every item to their own
// numbers. One iteration loads the scene and runs its first frame (awake, start, the first update), on a
// fresh engine without a renderer; the time is what a child waits at the workshop's door on top of the
// frame's drawing.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Screen.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/ButterflyWorkshop.h"
#include "scenes/RainbowWorkshop.h"
#include "scenes/UnicornWorkshop.h"

#include <benchmark/benchmark.h>

namespace {

void load(benchmark::State& state, void (*build)(platform::Scene&)) {
    platform::Log::setEcho(nullptr);
    platform::Screen::setSize(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        platform::StaticReset::resetAll();
        auto engine = std::make_unique<platform::Engine>();
        platform::PhysicsWorld physics;
        engine->addSubsystem(&physics);
        engine->setSceneTable({{"workshop", build}});
        state.ResumeTiming();
        engine->requestSceneLoad(0);
        engine->frame(1.0 / 60);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}

void BM_LoadUnicornWorkshop(benchmark::State& state) {
    load(state, slime::buildUnicornWorkshop);
}
void BM_LoadRainbowWorkshop(benchmark::State& state) {
    load(state, slime::buildRainbowWorkshop);
}
void BM_LoadButterflyWorkshop(benchmark::State& state) {
    load(state, slime::buildButterflyWorkshop);
}

BENCHMARK(BM_LoadUnicornWorkshop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRainbowWorkshop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadButterflyWorkshop)->Unit(benchmark::kMillisecond);

} // namespace
