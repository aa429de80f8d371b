// What painting a picture sprite costs on the CPU: the workshops' slimes (256 x 256, painted the first
// time the splash or the menu draws them), beside a simulator strip slime (128 x 128) and an activity
// tile picture (256 x 256) for scale.

#include "assets/ActivityPictures.h"
#include "assets/WorkshopSlimePictures.h"
#include "assets/simulator/SimulatorPictures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace slime::assets;

void WorkshopSlime(benchmark::State& state) {
    const auto slime = static_cast<slime::assets::WorkshopSlime>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintWorkshopSlime(slime, "bench/slime"));
    }
}
BENCHMARK(WorkshopSlime)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void SimulatorSlime(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintSlimePicture(2));
    }
}
BENCHMARK(SimulatorSlime)->Unit(benchmark::kMillisecond);

void ActivityTile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintActivityPicture(ActivityPicture::Crunch, "bench/tile"));
    }
}
BENCHMARK(ActivityTile)->Unit(benchmark::kMillisecond);

} // namespace
