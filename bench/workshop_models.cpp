// The workshop models: the cost of describing every model (meshes come from the cache after the first
// call), of making every mesh from scratch as the first call does, and of creating the objects of the
// heaviest box (a makeup kit with 80 pans) as a scene builder does.

#include "assets/workshop/ShapeMeshes.h"
#include "assets/workshop/WorkshopModels.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

using namespace slime::assets::workshop;

void describeEveryModel(benchmark::State& state) {
    benchmark::DoNotOptimize(workshopCatalogue()); // fills the mesh cache
    for (auto _ : state) {
        benchmark::DoNotOptimize(workshopCatalogue());
    }
}
BENCHMARK(describeEveryModel)->Unit(benchmark::kMicrosecond);

// The shapes behind the models, made fresh each time (the cache is bypassed).
void makeShapes(benchmark::State& state) {
    const std::vector<ProfilePoint> bottle{{0.0f, 0.0f}, {0.1f, 0.0f},          {0.125f, 0.02f}, {0.13f, 0.07f},
                                           {0.1f, 0.2f}, {0.045f, 0.26f, true}, {0.0f, 0.26f}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeLathe("bottle", bottle, {.segments = 28}));
        benchmark::DoNotOptimize(makeRoundedBox("box", {0.6f, 0.2f, 0.44f}, 0.05f, 3));
        benchmark::DoNotOptimize(
            makeExtrusion("heart", heartOutline(48), {.height = 0.16f, .bevel = 0.03f, .bevelSegments = 3}));
    }
}
BENCHMARK(makeShapes)->Unit(benchmark::kMicrosecond);

void instantiateMakeupKit(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    platform::Engine engine;
    const Prefab kit = makeupKit(0, 80);
    for (auto _ : state) {
        platform::GameObject* root = instantiate(kit);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine.clearAll();
        state.ResumeTiming();
    }
}
BENCHMARK(instantiateMakeupKit)->Unit(benchmark::kMicrosecond);

} // namespace
