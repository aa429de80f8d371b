// One frame of a pour, the finger sliding over the slime: the engine's whole frame with one enabled tool
// (its pointer pick, the move, the drag sound) and, for the face wash, the squeeze of two skinned meshes
// and the strand maker's ray and spline point with the tube's tail rebuilt. The strand keeps growing by a
// point a frame, as a pour's does; `points` reports how long it got. The tools have no camera, so
// their pour never ends and every measured frame is a pour frame.

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/nailpolish4mover.h"

#include "platform/audio/AudioTestClips.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace platform;

struct Stage {
    Engine engine;
    PhysicsWorld physics;
    EventSystem events;
    Camera* camera = nullptr;

    Stage() {
        Log::setEcho(nullptr);
        Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&events);
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag("MainCamera");
        cam->transform().setPosition({-1.425f, 1.5f, 1.2f});
        cam->transform().setEulerAngles({27.065f, 0, 0});
        camera = cam->addComponent<Camera>();

        GameObject* managers = GameObject::create("Managers");
        auto* sound = managers->addComponent<slime::SoundManager>();
        sound->efxSource = managers->addComponent<AudioSource>();
        sound->efxBackgrondSource = managers->addComponent<AudioSource>();
        sound->BackgroundmusicSource = managers->addComponent<AudioSource>();
        sound->nailpolish = audio_test::tone("nailpolish", 0.5, 8000);
        sound->paste = audio_test::tone("paste", 0.5, 8000);

        GameObject* slimeObject = GameObject::create("slime");
        slimeObject->setTag("slime1");
        slimeObject->transform().setPosition({-1.38f, 0.1f, 3.78f});
        slimeObject->addComponent<BoxCollider>()->setSize({1.2f, 0.2f, 0.9f});
        engine.frame(1.0 / 60);
    }

    /// The finger at frame `i` of a slow circle over the slime.
    Vector2 finger(int i) const {
        const float a = static_cast<float>(i) * 0.05f;
        const Vector3 p = camera->worldToScreenPoint({-1.38f + 0.35f * std::cos(a), 0.2f, 3.78f + 0.2f * std::sin(a)});
        return {p.x, p.y};
    }

    void pour(benchmark::State& state) {
        engine.input().push({InputEventKind::PointerDown, finger(0)});
        engine.frame(1.0 / 60);
        int i = 1;
        for (auto _ : state) {
            engine.input().push({InputEventKind::PointerMove, finger(i++)});
            engine.frame(1.0 / 60);
        }
    }
};

SkinnedMeshRenderer* squeezable(Transform& parent) {
    auto mesh = std::make_shared<Mesh>("tube");
    std::vector<Vector3> vertices, deltas;
    std::vector<int> triangles;
    for (int i = 0; i < 200; ++i) {
        vertices.push_back({std::cos(float(i)), float(i) * 0.002f, std::sin(float(i))});
        deltas.push_back({-0.2f * std::cos(float(i)), 0, -0.2f * std::sin(float(i))});
    }
    for (int i = 0; i + 2 < 200; ++i) {
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    }
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    mesh->addBlendShape("squeeze", deltas);
    auto* renderer = GameObject::create("tube", &parent)->addComponent<SkinnedMeshRenderer>();
    renderer->setSharedMesh(mesh);
    return renderer;
}

void BM_BrushPourFrame(benchmark::State& state) {
    Stage s;
    GameObject* brush = GameObject::create("nailpolishcap");
    auto* tool = brush->addComponent<slime::nailpolish4mover>();
    tool->nailpolish4cap = brush; // no camera: the pour never ends (one error line when its timer runs out)
    s.pour(state);
}

void BM_FaceWashPourFrame(benchmark::State& state) {
    Stage s;
    GameObject* bottle = GameObject::create("facewash");
    auto* tool = bottle->addComponent<slime::facewashmover>();
    tool->facewash = bottle; // no camera: the pour never ends (one error line when its timer runs out)
    tool->tubeblend = &squeezable(bottle->transform())->gameObject();
    tool->innerblend = &squeezable(bottle->transform())->gameObject();
    GameObject* strandObject = GameObject::create("strand");
    auto* strand = strandObject->addComponent<SplineComponent>();
    strandObject->addComponent<TubeGenerator>()->setDef({.sides = 10, .samplesPerSegment = 2});
    strandObject->addComponent<MeshRenderer>();
    auto* maker = GameObject::create("scenemanager1")->addComponent<slime::SplineGenerator>();
    maker->spline = strandObject;
    maker->tool = bottle;
    maker->setEnabled(false);
    tool->scenemangerspline = &maker->gameObject();
    s.pour(state);
    state.counters["points"] = strand->pointCount();
}

} // namespace

BENCHMARK(BM_BrushPourFrame);
// A 5 s pour at 60 frames a second, as long as a face wash pours; a longer strand costs a little more
// a frame (the strand's bookkeeping grows with it: about 7 us a frame at 25 000 points).
BENCHMARK(BM_FaceWashPourFrame)->Iterations(300)->Repetitions(5)->ReportAggregatesOnly(true);
