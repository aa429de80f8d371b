// The slime painter's cost over the activities' dome (17 154 vertices at the default resolution):
//
//   BM_Dab           one dab of the default brush (radius 0.08) on the dome's top: the distance test of
//                    every vertex's rest position, the colour blend of the ~300 under the brush, and the
//                    copy of their index run into the mesh's colour edit view. Reported per vertex.
//   BM_StrokeFrame   a frame of a fast stroke as SlimePaintInput lays it: dabs spaced 0.3 radius apart
//                    along 0.1 of the slime (four dabs). Target: well under 1 ms, next to the deformer's
//                    0.08 ms frame.
//   BM_ClearAll      every vertex back to the base colour and the whole colour channel marked dirty.

#include "activities/SlimePainter.h"
#include "assets/SlimeDome.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"

#include <benchmark/benchmark.h>

namespace {

struct Stage {
    platform::Engine engine;
    slime::SlimePainter* painter = nullptr;
    platform::MeshPtr mesh;

    Stage() {
        platform::Log::setEcho(nullptr);
        platform::GameObject* object = platform::GameObject::create("slime");
        object->addComponent<platform::MeshFilter>()->setSharedMesh(slime::assets::makeSlimeDome());
        painter = object->addComponent<slime::SlimePainter>();
        painter->brushColor = {0.25f, 0.58f, 1.0f, 1.0f};
        mesh = object->getComponent<platform::MeshFilter>()->mesh();
    }
};

void perVertex(benchmark::State& state, int vertices) {
    state.counters["vertices"] = vertices;
    state.counters["ns/vertex"] = benchmark::Counter(static_cast<double>(state.iterations()) * vertices,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Dab(benchmark::State& state) {
    Stage stage;
    int changed = 0;
    for (auto _ : state) {
        changed = stage.painter->paintLocal({0.02f, 0.28f, -0.03f}, 0.8f);
        stage.mesh->clearDirty();
        benchmark::DoNotOptimize(changed);
    }
    state.counters["painted"] = changed;
    perVertex(state, stage.painter->vertexCount());
}
BENCHMARK(BM_Dab);

void BM_StrokeFrame(benchmark::State& state) {
    Stage stage;
    float x = -0.3f;
    for (auto _ : state) {
        for (int d = 0; d < 4; ++d) {
            benchmark::DoNotOptimize(stage.painter->paintLocal({x, 0.27f, 0.0f}, 0.8f));
            x = x > 0.3f ? -0.3f : x + 0.025f;
        }
        stage.mesh->clearDirty();
    }
}
BENCHMARK(BM_StrokeFrame)->Unit(benchmark::kMicrosecond);

void BM_ClearAll(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        stage.painter->clearAll();
        stage.mesh->clearDirty();
    }
    perVertex(state, stage.painter->vertexCount());
}
BENCHMARK(BM_ClearAll);

} // namespace
