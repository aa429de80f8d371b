// What a frame of guess the slime (scene 12) costs on SDL's offscreen driver (Mesa; llvmpipe without a
// GPU), at the game's 540 x 960 with 4x multisampling, waiting for the GPU each frame: the four covered
// slimes lying still (/0), or a finger held on the front left shell (/1), where every frame the game and
// the scene's deformer input each pick through 120 pieces and four dome colliders and the game starts two
// tweens on the piece under the finger. The crunching clock is held back so the shell never opens.

#include "BenchRenderer.h"

#include "activities/GuessCrunchSlime_Tesk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GuessTheSlime.h"

#include <benchmark/benchmark.h>

namespace {

void guessFrame(benchmark::State& state) {
    platform::StaticReset::resetAll();
    platform::Engine engine;
    platform::EventSystem ui;
    platform::PhysicsWorld physics;
    engine.addSubsystem(&ui);
    engine.addSubsystem(&physics);
    platform::RenderSystem renderer(engine);
    if (!openBenchRenderer(state, engine, renderer)) {
        return;
    }
    renderer.setSamples(4);
    engine.setSceneTable({{"guess the slime", slime::buildGuessTheSlime}});
    engine.requestSceneLoad(0);
    engine.frame(1.0 / 60);
    if (platform::GameObject* screen = platform::GameObject::find("loadingpanel")) {
        screen->setActive(false);
    }
    auto* game = platform::GameObject::find("GuessCrunchSlime")->getComponent<slime::GuessCrunchSlime_Tesk>();
    if (state.range(0) != 0) {
        engine.input().push({platform::InputEventKind::PointerDown, {150, 400}});
    }
    engine.frame(1.0 / 60);
    renderer.waitForGpu();
    for (auto _ : state) {
        game->elapsedTime = 0;
        engine.frame(1.0 / 60);
        renderer.waitForGpu();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["crunching"] = game->isCalled ? 1 : 0;
    engine.clearAll();
}
BENCHMARK(guessFrame)->Name("GuessFrame")->ArgNames({"held"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
