// 200 pieces fall onto a slime: a dome-shaped mesh collider (radius 1.5, 2256 triangles) standing on a
// table, for 5 s of game time: 250 fixed steps of 0.02 s, one per frame. They land on the slime, most
// slide off onto the table and heap up around it. Reported per fixed step, with the worst step, and
// where the pieces ended (on the slime, on the table, inside the slime's shell or off the table) and
// how many were asleep, so a faster figure cannot hide pieces that fell through or never came to rest.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace platform;

constexpr int kPieces = 200;
constexpr int kSteps = 250;
constexpr float kDomeRadius = 1.5f;
constexpr float kDomeHeight = 0.7f;

std::shared_ptr<Mesh> slimeDome() {
    constexpr int rings = 24;
    constexpr int segments = 48;
    constexpr float radius = kDomeRadius;
    constexpr float height = kDomeHeight;
    std::vector<Vector3> vertices{{0, height, 0}};
    for (int r = 1; r <= rings; ++r) {
        const float f = float(r) / rings;
        for (int s = 0; s < segments; ++s) {
            const float a = 2 * Mathf::kPi * float(s) / segments;
            const float wobble = 0.02f * std::sin(7 * a) * f;
            vertices.push_back({radius * f * std::cos(a), height * std::sqrt(std::max(0.0f, 1 - f * f)) + wobble,
                                radius * f * std::sin(a)});
        }
    }
    const auto at = [](int r, int s) { return r == 0 ? 0 : 1 + (r - 1) * segments + s % segments; };
    std::vector<int> triangles;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            if (r == 0) {
                triangles.insert(triangles.end(), {0, at(1, s + 1), at(1, s)});
                continue;
            }
            triangles.insert(triangles.end(),
                             {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r + 1, s)});
        }
    }
    auto mesh = std::make_shared<Mesh>("slime");
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

struct Outcome {
    int onSlime = 0;
    int onTable = 0;
    int insideSlime = 0; ///< the centre below the dome's surface: fell through the mesh
    int lost = 0;        ///< below the table top
    int asleep = 0;
};

Outcome outcomeOf(const std::vector<Rigidbody*>& pieces) {
    Outcome o;
    for (const Rigidbody* body : pieces) {
        const Vector3 p = body->transform().position();
        const float r = std::sqrt(p.x * p.x + p.z * p.z);
        const float surface = r < kDomeRadius ? kDomeHeight * std::sqrt(1 - (r / kDomeRadius) * (r / kDomeRadius)) : 0;
        if (p.y < -0.05f) {
            ++o.lost;
        } else if (r < kDomeRadius && p.y < surface - 0.03f) {
            ++o.insideSlime;
        } else if (r < kDomeRadius && p.y > 0.12f) {
            ++o.onSlime;
        } else {
            ++o.onTable;
        }
        o.asleep += body->isSleeping() ? 1 : 0;
    }
    return o;
}

void BM_PiecesFallingOntoMesh(benchmark::State& state) {
    Log::setEcho(nullptr);
    const std::shared_ptr<Mesh> slime = slimeDome();
    double worst = 0;
    Outcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        auto physics = std::make_unique<PhysicsWorld>();
        engine->addSubsystem(physics.get());
        GameObject::create("slime")->addComponent<MeshCollider>()->setSharedMesh(slime);
        GameObject* table = GameObject::create("table");
        table->transform().setPosition({0, -0.5f, 0});
        table->addComponent<BoxCollider>()->setSize({20, 1, 20});
        std::vector<Rigidbody*> pieces;
        for (int i = 0; i < kPieces; ++i) {
            GameObject* piece = GameObject::create("piece");
            piece->transform().setPosition(
                {float(i % 10) * 0.3f - 1.35f, 1.2f + float(i / 100) * 0.5f, float((i / 10) % 10) * 0.3f - 1.35f});
            piece->transform().setEulerAngles({float(i * 13 % 90), float(i * 29 % 360), 0});
            piece->addComponent<BoxCollider>()->setSize({0.15f, 0.15f, 0.15f});
            pieces.push_back(piece->addComponent<Rigidbody>());
        }
        engine->frame(0.0); // wake-up frame, no step
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            engine->frame(0.02);
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        outcome = outcomeOf(pieces);
        physics.reset();
        engine.reset();
        state.ResumeTiming();
    }
    const auto perStep = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
    state.counters["per_step"] = benchmark::Counter(kSteps, perStep);
    state.counters["worst_step_ms"] = worst * 1e3;
    state.counters["on_slime"] = outcome.onSlime;
    state.counters["on_table"] = outcome.onTable;
    state.counters["inside_slime"] = outcome.insideSlime;
    state.counters["lost"] = outcome.lost;
    state.counters["asleep"] = outcome.asleep;
}

} // namespace

BENCHMARK(BM_PiecesFallingOntoMesh)->Unit(benchmark::kMillisecond)->Iterations(5);
