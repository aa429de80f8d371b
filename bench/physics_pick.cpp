// The pointer pick in a scene the size of a workshop: 600 box colliders (20 items of 30 pieces, each
// piece under its item under the scene root), seen by the main camera. Each pick includes the world's
// check that no shape's object moved; the second case moves one piece before every pick.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace platform;

struct Workshop {
    Engine engine;
    PhysicsWorld physics;
    std::vector<GameObject*> pieces;
    std::vector<Vector2> pointers;

    Workshop() {
        Log::setEcho(nullptr);
        engine.addSubsystem(&physics);
        GameObject* camera = GameObject::create("Main Camera");
        camera->setTag("MainCamera");
        camera->transform().setPosition({0, 6, -9});
        camera->transform().setEulerAngles({30, 0, 0});
        camera->addComponent<Camera>();

        GameObject* root = GameObject::create("workshop");
        for (int item = 0; item < 20; ++item) {
            GameObject* box = GameObject::create("item", &root->transform());
            box->transform().setLocalPosition({float(item % 5) * 2.2f - 4.4f, 0, float(item / 5) * 2.2f - 3.3f});
            box->transform().setLocalEulerAngles({0, float(item) * 17.0f, 0});
            for (int i = 0; i < 30; ++i) {
                GameObject* piece = GameObject::create("piece", &box->transform());
                piece->transform().setLocalPosition(
                    {float(i % 6) * 0.3f - 0.75f, float(i / 18) * 0.3f, float((i / 6) % 3) * 0.3f - 0.3f});
                piece->addComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
                piece->setTag("heartboxdiamond");
                pieces.push_back(piece);
            }
        }
        // A spread of screen points, over pieces and between them.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                pointers.push_back({40.0f + float(x) * 65.0f, 100.0f + float(y) * 110.0f});
            }
        }
        engine.frame(1.0 / 60);
    }
};

void BM_PointerPick(benchmark::State& state) {
    Workshop w;
    size_t i = 0;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += Physics::pointerPick(w.pointers[i++ % w.pointers.size()], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_share"] = double(hits) / double(state.iterations());
}

void BM_PointerPickAfterAPieceMoved(benchmark::State& state) {
    Workshop w;
    size_t i = 0;
    for (auto _ : state) {
        GameObject* piece = w.pieces[(i * 7) % w.pieces.size()];
        Vector3 p = piece->transform().localPosition();
        p.y = p.y > 0.5f ? 0.0f : p.y + 0.001f;
        piece->transform().setLocalPosition(p);
        RaycastHit hit;
        benchmark::DoNotOptimize(Physics::pointerPick(w.pointers[i++ % w.pointers.size()], hit));
    }
}

} // namespace

BENCHMARK(BM_PointerPick);
BENCHMARK(BM_PointerPickAfterAPieceMoved);
