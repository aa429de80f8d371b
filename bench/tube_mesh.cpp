// The strand tube: a full rebuild of a 1000-point tube, and the per-frame cost of a strand that gains
// one point (the pour adds one a frame). Target for the extension: under 50 us.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/Spline.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/kits/TubeMeshBuilder.h"
#include "platform/render/Mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::Mesh;
using platform::Spline;
using platform::SplinePoint;
using platform::TubeMeshBuilder;

constexpr int kStrandPoints = 1000;

// Points like a pour's: a small step per frame with a slight wobble, the strand's size and colour.
SplinePoint strandPoint(int i) {
    SplinePoint p;
    const float t = static_cast<float>(i);
    p.position = {0.004f * t, 0.01f * std::sin(t * 0.05f), 0.3f * std::sin(t * 0.01f)};
    p.size = 0.03f;
    return p;
}

Spline strand(int points) {
    Spline spline;
    for (int i = 0; i < points; ++i) {
        spline.setPoint(i, strandPoint(i));
    }
    return spline;
}

void BM_TubeFullRebuild(benchmark::State& state) {
    const Spline spline = strand(static_cast<int>(state.range(0)));
    TubeMeshBuilder builder;
    Mesh mesh;
    for (auto _ : state) {
        builder.rebuild(spline, mesh);
        benchmark::DoNotOptimize(mesh.vertexCount());
    }
    state.counters["vertices"] = static_cast<double>(mesh.vertexCount());
}
BENCHMARK(BM_TubeFullRebuild)->Arg(kStrandPoints)->Unit(benchmark::kMicrosecond);

// One point appended and the tube brought up to date, on a strand of 1000 to 2000 points: every 1000
// extensions the strand starts again from 1000 points, outside the timing.
void BM_TubeExtendByOnePoint(benchmark::State& state) {
    Spline spline;
    TubeMeshBuilder builder;
    Mesh mesh;
    int extensions = kStrandPoints;
    for (auto _ : state) {
        if (extensions == kStrandPoints) {
            state.PauseTiming();
            spline = strand(kStrandPoints);
            builder.rebuild(spline, mesh);
            mesh.clearDirty();
            extensions = 0;
            state.ResumeTiming();
        }
        spline.setPoint(spline.pointCount(), strandPoint(spline.pointCount()));
        builder.update(spline, mesh);
        benchmark::DoNotOptimize(mesh.vertexCount());
        ++extensions;
    }
}
BENCHMARK(BM_TubeExtendByOnePoint)->Unit(benchmark::kMicrosecond);

// The same through the components a strand object carries: a world-space point set on the spline
// component, then the tube generator's end-of-frame update.
void BM_StrandComponentsExtendByOnePoint(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    platform::Engine engine;
    platform::GameObject* object = nullptr;
    platform::SplineComponent* spline = nullptr;
    platform::TubeGenerator* tube = nullptr;
    int extensions = kStrandPoints;
    for (auto _ : state) {
        if (extensions == kStrandPoints) {
            state.PauseTiming();
            if (object != nullptr) {
                platform::destroy(object);
                engine.frame(1.0 / 60);
            }
            object = platform::GameObject::create("strand");
            object->transform().setPosition({-26.0f, 1.2f, 2.8f});
            spline = object->addComponent<platform::SplineComponent>();
            tube = object->addComponent<platform::TubeGenerator>();
            for (int i = 0; i < kStrandPoints; ++i) {
                spline->setPoint(i, strandPoint(i), platform::SplineSpace::World);
            }
            tube->refresh();
            extensions = 0;
            state.ResumeTiming();
        }
        spline->setPoint(spline->pointCount(), strandPoint(spline->pointCount()), platform::SplineSpace::World);
        tube->refresh();
        benchmark::DoNotOptimize(tube->tubeMesh());
        ++extensions;
    }
}
BENCHMARK(BM_StrandComponentsExtendByOnePoint)->Unit(benchmark::kMicrosecond);

} // namespace
