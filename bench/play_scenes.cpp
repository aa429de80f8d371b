// What a frame of the poke, magnet and racket scenes (9, 10, 11) costs on SDL's offscreen driver (Mesa;
// llvmpipe without a GPU), at 540 x 960 with 4x multisampling, waiting for the GPU each frame, the
// unicorn slime on the table. Still (/0): nothing moves but the loading screen is hidden. Playing (/1):
// poke replays a hand every two seconds (the hand comes in, the squash, the dent from the fingertip);
// the magnet hangs over the slime and swells it every frame (its 17 000-vertex dome moves and is
// re-normalled); the racket's slap ("slimeanim", squash and strand blend shape) replays every 1.5 s.

#include "BenchRenderer.h"

#include "activities/magnetcontrols.h"
#include "assets/SlimeMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderSystem.h"
#include "scenes/PokeSlime.h"
#include "scenes/RacketSlime.h"
#include "scenes/SlimeMagnet.h"
#include "shell/test.h"

#include <benchmark/benchmark.h>

namespace {

struct Played {
    const char* name;
    platform::SceneBuilder build;
    const char* state; // replayed on "slime" every `every` frames; nullptr: the magnet
    int every;
};

const Played kScenes[] = {
    {"poke slime", slime::buildPokeSlime, "hand1", 120},
    {"slime magnet", slime::buildSlimeMagnet, nullptr, 0},
    {"racket slime", slime::buildRacketSlime, "slimeanim", 90},
};

void playSceneFrame(benchmark::State& state) {
    const Played& played = kScenes[state.range(0)];
    const bool playing = state.range(1) != 0;
    platform::StaticReset::resetAll();
    platform::Engine engine;
    platform::RenderSystem renderer(engine);
    if (!openBenchRenderer(state, engine, renderer)) {
        return;
    }
    renderer.setSamples(4);
    slime::test::scenematerial = slime::assets::slimeMaterial(slime::assets::kUnicornSlime);
    engine.setSceneTable({{played.name, played.build}});
    engine.requestSceneLoad(0);
    engine.frame(1.0 / 60);
    if (platform::GameObject* screen = platform::GameObject::find("loadingpanel")) {
        screen->setActive(false);
    }
    platform::Animator* animator = platform::GameObject::find("slime")->getComponent<platform::Animator>();
    if (playing && played.state == nullptr) {
        platform::GameObject::find("magnetcontrols")->getComponent<slime::magnetcontrols>()->magnetobj->setActive(true);
    }
    engine.frame(1.0 / 60);
    renderer.waitForGpu();
    int frame = 0;
    for (auto _ : state) {
        if (playing && played.state != nullptr && frame++ % played.every == 0) {
            animator->play(played.state);
        }
        engine.frame(1.0 / 60);
        renderer.waitForGpu();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    engine.clearAll();
}
BENCHMARK(playSceneFrame)
    ->Name("PlaySceneFrame")
    ->ArgNames({"scene", "playing"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
