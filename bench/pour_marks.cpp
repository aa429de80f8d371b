// What a pour costs on the workshop's slime: one frame's marks of one tool (a stroke's dabs joined along
// a swipe, the spray's speckle, a face wash's band) stamped into the paint texture, on scene 2's own
// layout. The game frame without a pour is bench/workshop.cpp's BM_WorkshopFrameNoDraw.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/look/SlimePourMarks.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::Vector3;

void stampFrames(benchmark::State& state, slime::PourMarkKind kind) {
    platform::Log::setEcho(nullptr);
    platform::StaticReset::resetAll();
    platform::Screen::setSize(540, 960);
    platform::Engine engine;
    slime::UnicornWorkshopLayout layout = slime::buildUnicornWorkshopLayout(engine.activeScene());
    slime::SlimePourMarks* marks = slime::addSlimePourMarks(layout);
    const Vector3 centre = layout.slime->transform().position();
    float t = 0;
    for (auto _ : state) {
        // A frame of a swipe: as many dabs as a fast drag lays in one frame.
        for (int i = 0; i < slime::SlimePourMarks::kMaxDabsPerFrame; ++i) {
            t += 0.01f;
            const Vector3 at = centre + Vector3{0.4f * std::sin(t), 0.3f, 0.3f * std::cos(1.3f * t)};
            benchmark::DoNotOptimize(marks->stamp(at, {1.0f, 0.4f, 0.7f, 1.0f}, kind));
        }
    }
    engine.clearAll();
}

void BM_PourMarksStrokeFrame(benchmark::State& state) {
    stampFrames(state, slime::PourMarkKind::Stroke);
}
BENCHMARK(BM_PourMarksStrokeFrame)->Unit(benchmark::kMicrosecond);

void BM_PourMarksSpeckleFrame(benchmark::State& state) {
    stampFrames(state, slime::PourMarkKind::Speckle);
}
BENCHMARK(BM_PourMarksSpeckleFrame)->Unit(benchmark::kMicrosecond);

void BM_PourMarksBandFrame(benchmark::State& state) {
    stampFrames(state, slime::PourMarkKind::Band);
}
BENCHMARK(BM_PourMarksBandFrame)->Unit(benchmark::kMicrosecond);

} // namespace
