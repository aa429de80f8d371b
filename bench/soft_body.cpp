// The soft slime's per-frame cost over the activities' dome (17 154 vertices at the default
// resolution), each benchmark reporting nanoseconds per vertex ("ns/vertex"):
//
//   BM_StreamFloor    one pass over the arrays the spring step reads and writes, copies only: the
//                     memory floor, measured in the same run. Target: BM_SpringStep within 1.5x of it.
//   BM_SpringStep     the per-frame spring and damping step.
//   BM_Push           one push over all vertices (a held finger, once per frame).
//   BM_Normals        smooth normals recomputed after a deformation. Target: under 3 ns per vertex.
//   BM_DeformerFrame  a whole frame of a held press as the game runs it: a held pointer, the
//                     MeshDeformerInput's ray cast against the slime's mesh collider and its push, the
//                     deformer's update (spring step, mesh write, normals) and the renderer's dirty
//                     ranges copied out (the bytes glBufferSubData would take).
//                     Target: under 0.25 ms for the dome.

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/detail/SoftBody.h"
#include "assets/SlimeDome.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using slime::detail::SoftBody;
using slime::detail::SpringParams;

constexpr float kDt = 1.0f / 60.0f;

platform::MeshPtr dome() {
    return slime::assets::makeSlimeDome();
}

void perVertex(benchmark::State& state, int vertices) {
    state.counters["vertices"] = vertices;
    state.counters["ns/vertex"] = benchmark::Counter(static_cast<double>(state.iterations()) * vertices,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A body with a dent in progress, so the passes run over realistic, non-zero data.
SoftBody dentedBody(const platform::Mesh& mesh) {
    SoftBody body;
    body.build(mesh);
    for (int frame = 0; frame < 10; ++frame) {
        body.push({0.05f, 0.35f, -0.02f}, 10.0f, kDt, 1.0f);
        body.springStep(kDt, SpringParams{});
    }
    return body;
}

void BM_StreamFloor(benchmark::State& state) {
    const auto mesh = dome();
    SoftBody body = dentedBody(*mesh);
    for (auto _ : state) {
        body.copyPass();
        benchmark::ClobberMemory();
    }
    perVertex(state, body.vertexCount());
}
BENCHMARK(BM_StreamFloor);

void BM_SpringStep(benchmark::State& state) {
    const auto mesh = dome();
    SoftBody body = dentedBody(*mesh);
    for (auto _ : state) {
        body.springStep(kDt, SpringParams{});
        benchmark::DoNotOptimize(body.dentDepth());
    }
    perVertex(state, body.vertexCount());
}
BENCHMARK(BM_SpringStep);

void BM_Push(benchmark::State& state) {
    const auto mesh = dome();
    SoftBody body = dentedBody(*mesh);
    for (auto _ : state) {
        body.push({0.05f, 0.35f, -0.02f}, 10.0f, kDt, 1.0f);
        benchmark::ClobberMemory();
    }
    perVertex(state, body.vertexCount());
}
BENCHMARK(BM_Push);

void BM_Normals(benchmark::State& state) {
    const auto mesh = dome();
    SoftBody body = dentedBody(*mesh);
    std::vector<platform::Vector3> normals(static_cast<std::size_t>(body.vertexCount()));
    for (auto _ : state) {
        body.computeNormals(normals.data());
        benchmark::ClobberMemory();
    }
    perVertex(state, body.vertexCount());
}
BENCHMARK(BM_Normals);

void BM_DeformerFrame(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    platform::Engine engine;
    platform::PhysicsWorld physics;
    engine.addSubsystem(&physics);
    platform::Screen::setSize(540, 960);
    platform::GameObject* cam = platform::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 9, -9});
    cam->transform().setEulerAngles({45, 0, 0});
    auto* camera = cam->addComponent<platform::Camera>();
    cam->addComponent<slime::MeshDeformerInput>();
    platform::GameObject* slimeObject = platform::GameObject::create("Slime");
    slimeObject->transform().setLocalScale({10.0f, 10.0f, 10.0f}); // the scale the default numbers are made for
    slimeObject->addComponent<platform::MeshFilter>()->setSharedMesh(dome());
    slimeObject->addComponent<platform::MeshCollider>();
    auto* deformer = slimeObject->addComponent<slime::MeshDeformer>();
    const platform::Vector2 finger = camera->worldToScreenPoint({0.5f, 2.8f, -0.5f}).xy();
    engine.input().push({platform::InputEventKind::PointerDown, finger});
    engine.frame(kDt); // start: the deformer takes its own mesh; the press begins
    platform::Mesh& mesh = *deformer->deformingMesh;
    std::vector<std::uint8_t> staging(static_cast<std::size_t>(mesh.vertexCount()) * sizeof(platform::Vector3) * 2);
    for (auto _ : state) {
        engine.frame(kDt); // the input's ray cast and push, the deformer's step, mesh write and normals
        // What the renderer copies to the GPU: the dirty ranges of positions and normals.
        std::size_t offset = 0;
        for (const auto channel : {platform::MeshChannel::Vertices, platform::MeshChannel::Normals}) {
            const platform::MeshDirtyRange dirty = mesh.dirtyRange(channel);
            const auto& data = channel == platform::MeshChannel::Vertices ? mesh.vertices() : mesh.normals();
            const std::size_t bytes = static_cast<std::size_t>(dirty.end - dirty.begin) * sizeof(platform::Vector3);
            std::memcpy(staging.data() + offset, data.data() + dirty.begin, bytes);
            offset += bytes;
        }
        mesh.clearDirty();
        benchmark::DoNotOptimize(staging.data());
    }
    if (!deformer->isPressed()) {
        state.SkipWithError("the finger missed the slime");
    }
    state.counters["dent"] = deformer->dentDepth();
    perVertex(state, mesh.vertexCount());
}
BENCHMARK(BM_DeformerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
