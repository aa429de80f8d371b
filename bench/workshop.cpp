// A frame of the unicorn workshop (scene 2) at its heaviest: makeup kit 1 has been brought forward and
// all its 80 cubes have just been tapped out at once, so they pop, fall onto the slime and the table and
// tumble, while the other ten boxes' 317 pieces wait in their closed boxes on the shelves as kinematic
// bodies and the whole room stands around them. The first half's pour items have left the table, as they
// have by the time the shelves come in. The scene is the game's own (buildUnicornWorkshop: the layout
// with the controller, the tools and the UI). Every 90 frames (1.5 s, before the cubes settle and sleep)
// the cubes are put back in their box and tapped out again, outside the timing, so every measured frame
// has cubes in flight or landing.
//
// BM_WorkshopFrameNoDraw: the game thread's frame (updates, tweens, fixed steps with the physics)
// without a renderer. BM_WorkshopFrameDraw: the same frame drawn through the offscreen renderer at
// 540 x 960 as the window draws it, waiting for the GPU (llvmpipe without one, which smooths edges with
// the edge filter rather than four samples); BM_WorkshopFrameDrawFourSamples with four samples anyway;
// BM_WorkshopWindowFrame through the game window's own path (its back buffer, shown every frame).

#include "BenchRenderer.h"

#include "assets/SpriteLibrary.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "scenes/UnicornWorkshop.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kRound = 90;

/// The pour items of the first half and their closures, sent away and hidden before the shelves come in.
constexpr const char* kFirstHalf[] = {"nailpolish",   "nailpolishcap",  "nailpolish2", "nailpolish2cap",
                                      "nailpolish3",  "nailpolish3cap", "mascara",     "mascaracap",
                                      "spraybottle",  "facewash",       "facewashcap", "facewash2",
                                      "facewash2cap", "facewash3",      "facewash3cap"};

/// The objects of the scene the bench moves, found by name.
struct Scene2 {
    GameObject* leftside;
    GameObject* rightside;
    GameObject* camera;
    GameObject* kit;
    GameObject* lid;
    GameObject* slimechild;
    std::vector<GameObject*> cubes;
};

/// Every object of the scene, shown or hidden, in hierarchy order.
void collect(platform::Transform& t, std::vector<GameObject*>& into) {
    into.push_back(&t.gameObject());
    for (platform::Transform* child : t.children()) {
        collect(*child, into);
    }
}

std::vector<GameObject*> everything(platform::Engine& engine) {
    std::vector<GameObject*> all;
    for (GameObject* root : engine.rootObjects(engine.activeScene())) {
        collect(root->transform(), all);
    }
    return all;
}

GameObject* named(const std::vector<GameObject*>& all, std::string_view name) {
    for (GameObject* object : all) {
        if (object->name() == name) {
            return object;
        }
    }
    std::fprintf(stderr, "bench: no %.*s in scene 2\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

std::vector<GameObject*> tagged(const std::vector<GameObject*>& all, std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : all) {
        if (object->compareTag(tag)) {
            found.push_back(object);
        }
    }
    return found;
}

/// The workshop with its shelves in place, the camera at the work pose and makeup kit 1 in use.
struct Workshop {
    explicit Workshop(platform::Engine& engine) {
        engine.addSubsystem(&physics);
        engine.setSceneTable({{"unicorn workshop", slime::buildUnicornWorkshop}});
        engine.requestSceneLoad(0);
        engine.frame(1.0 / 60);
        const std::vector<GameObject*> all = everything(engine);
        layout = {named(all, "leftside"),    named(all, "rightside"),    named(all, "Main Camera"),
                  named(all, "makeupkit11"), named(all, "makeupkitcap"), named(all, "slimechild"),
                  tagged(all, "makeupcube1")};
        layout.leftside->setActive(true);
        layout.rightside->setActive(true);
        layout.leftside->transform().setLocalPosition({2.37f, -0.331f, -1.71f});
        layout.rightside->transform().setLocalPosition({3.04f, -0.3318f, -1.75f});
        layout.camera->transform().setLocalPosition({-1.425f, 1.5f, 1.2f});
        layout.camera->transform().setEulerAngles({27.065f, 0.0f, 0.0f});
        GameObject& kit = *layout.kit;
        kit.transform().setLocalPosition({0.31f, 1.799f, -4.21f});
        kit.transform().setEulerAngles({1.262f, 89.52f, 298.5f});
        kit.transform().setLocalScale(Vector3::one() * 1.37f);
        layout.lid->setActive(false);
        // The first half is over: its eight items and their closures have left the table.
        for (const char* name : kFirstHalf) {
            named(all, name)->setActive(false);
        }
        for (GameObject* cube : layout.cubes) {
            homes.push_back(
                {cube->transform().parent(), cube->transform().localPosition(), cube->transform().localRotation()});
        }
    }

    /// Cubes that came to lie on the slime or the table (above the floor, below the box), and those that
    /// fell through everything.
    void countLanded(int& landed, int& lost) const {
        for (GameObject* cube : layout.cubes) {
            const float y = cube->transform().position().y;
            landed += y > -0.05f && y < 0.45f ? 1 : 0;
            lost += y <= -0.05f ? 1 : 0;
        }
    }

    /// Every cube back in its box, then tapped out as the piece row does it.
    void tapAllCubes() {
        for (std::size_t i = 0; i < layout.cubes.size(); ++i) {
            GameObject* cube = layout.cubes[i];
            auto* body = cube->getComponent<platform::Rigidbody>();
            body->setIsKinematic(true);
            body->setUseGravity(false);
            cube->transform().setParent(homes[i].parent, false);
            cube->transform().setLocalPosition(homes[i].position);
            cube->transform().setLocalRotation(homes[i].rotation);
        }
        platform::Physics::syncTransforms();
        for (GameObject* cube : layout.cubes) {
            cube->getComponent<platform::BoxCollider>()->setEnabled(true);
            auto* body = cube->getComponent<platform::Rigidbody>();
            body->setUseGravity(true);
            body->setIsKinematic(false);
            body->setVelocity({});
            body->setAngularVelocity({});
            body->addRelativeForce({0.0f, 2.5f, 0.0f}, platform::ForceMode::Impulse);
            cube->transform().setParent(&layout.slimechild->transform(), true);
        }
    }

    struct Home {
        platform::Transform* parent;
        Vector3 position;
        platform::Quaternion rotation;
    };

    platform::PhysicsWorld physics;
    Scene2 layout;
    std::vector<Home> homes;
};

void play(benchmark::State& state, platform::Engine& engine, Workshop& workshop, platform::RenderSystem* renderer,
          bool present = false) {
    int frame = 0;
    int rounds = 0, landed = 0, lost = 0;
    for (auto _ : state) {
        if (frame++ % kRound == 0) {
            state.PauseTiming();
            if (frame > 1) {
                workshop.countLanded(landed, lost);
                ++rounds;
            }
            workshop.tapAllCubes();
            state.ResumeTiming();
        }
        engine.frame(1.0 / 60);
        if (renderer != nullptr) {
            if (present) {
                renderer->present();
            }
            renderer->waitForGpu();
        }
    }
    // Where the cubes were at the end of each round, so a faster figure cannot hide cubes that never fell.
    if (rounds > 0) {
        state.counters["landed"] = static_cast<double>(landed) / rounds;
        state.counters["lost"] = static_cast<double>(lost) / rounds;
    }
}

void BM_WorkshopFrameNoDraw(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    platform::StaticReset::resetAll();
    platform::Screen::setSize(540, 960);
    platform::Engine engine;
    Workshop workshop(engine);
    play(state, engine, workshop, nullptr);
    engine.clearAll();
}
BENCHMARK(BM_WorkshopFrameNoDraw)->Unit(benchmark::kMillisecond);

void drawWith(benchmark::State& state, int samples) {
    platform::StaticReset::resetAll();
    platform::Engine engine;
    platform::RenderSystem renderer(engine);
    if (!openBenchRenderer(state, engine, renderer)) {
        return;
    }
    renderer.setSamples(samples);
    Workshop workshop(engine);
    play(state, engine, workshop, &renderer);
    state.counters["draws"] = renderer.stats().drawCalls;
    state.SetLabel(renderer.description());
    engine.clearAll();
}

// As the window draws: the renderer's own choice of edge smoothing for this machine.
void BM_WorkshopFrameDraw(benchmark::State& state) {
    drawWith(state, -1);
}
BENCHMARK(BM_WorkshopFrameDraw)->Unit(benchmark::kMillisecond);

// With four samples whatever the machine, for comparison.
void BM_WorkshopFrameDrawFourSamples(benchmark::State& state) {
    drawWith(state, 4);
}
BENCHMARK(BM_WorkshopFrameDrawFourSamples)->Unit(benchmark::kMillisecond);

// The game window's own path: a hidden window on SDL's offscreen driver, the frame drawn into its back
// buffer and shown, as the window player does (without its pacing, which only sleeps).
void BM_WorkshopWindowFrame(benchmark::State& state) {
    platform::StaticReset::resetAll();
    platform::Log::setEcho(nullptr);
    slime::assets::registerGameSprites();
    platform::Screen::setSize(540, 960);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError((std::string("no video: ") + SDL_GetError()).c_str());
            return;
        }
    }
    SDL_Window* window = platform::RenderSystem::createWindow("bench", 540, 960, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        state.SkipWithError((std::string("no window: ") + SDL_GetError()).c_str());
        return;
    }
    {
        platform::Engine engine;
        platform::RenderSystem renderer(engine);
        engine.addSubsystem(&renderer);
        if (!renderer.openWindow(window, false)) {
            state.SkipWithError(("no GL context: " + renderer.unavailableReason()).c_str());
        } else {
            Workshop workshop(engine);
            play(state, engine, workshop, &renderer, true);
            state.counters["draws"] = renderer.stats().drawCalls;
            state.SetLabel(renderer.description());
        }
        engine.clearAll();
    }
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_WorkshopWindowFrame)->Unit(benchmark::kMillisecond);

} // namespace
