// What a frame of the slime player (scene 7) costs on SDL's offscreen driver (Mesa; llvmpipe without a
// GPU), at the game's 540 x 960 with 4x multisampling, waiting for the GPU each frame. The dome is drawn
// with the wet slime shader (/1) or the plain lit one (/0), lying still (/0) or pressed every frame (/1):
// a press makes the deformer move and re-normal its 17 000 vertices, and the renderer upload them.
// The loading screen is hidden first, so the frame is the scene a child plays with.

#include "BenchRenderer.h"

#include "activities/MeshDeformer.h"
#include "assets/SlimeMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/render/RenderSystem.h"
#include "scenes/SlimePlayer.h"
#include "shell/test.h"

#include <benchmark/benchmark.h>

namespace {

void slimePlayerFrame(benchmark::State& state) {
    platform::StaticReset::resetAll();
    platform::Engine engine;
    platform::RenderSystem renderer(engine);
    if (!openBenchRenderer(state, engine, renderer)) {
        return;
    }
    renderer.setSamples(4);
    slime::test::scenematerial = slime::assets::slimeMaterial(slime::assets::kUnicornSlime);
    if (state.range(0) == 0) {
        slime::test::scenematerial =
            platform::makeMaterial("slime lit", platform::ShaderKind::Lit, slime::test::scenematerial->color());
    }
    engine.setSceneTable({{"slime player", slime::buildSlimePlayer}});
    engine.requestSceneLoad(0);
    engine.frame(1.0 / 60);
    if (platform::GameObject* screen = platform::GameObject::find("loadingpanel")) {
        screen->setActive(false);
    }
    auto* deformer = platform::GameObject::find("slime")->getComponent<slime::MeshDeformer>();
    const bool pressed = state.range(1) != 0;
    engine.frame(1.0 / 60);
    renderer.waitForGpu();
    for (auto _ : state) {
        if (pressed) {
            deformer->AddDeformingForce({0.05f, 0.38f, -0.05f}, 60.0f);
        }
        engine.frame(1.0 / 60);
        renderer.waitForGpu();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    engine.clearAll();
}
BENCHMARK(slimePlayerFrame)
    ->Name("SlimePlayerFrame")
    ->ArgNames({"slimeShader", "pressed"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
