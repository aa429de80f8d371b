// What a game-thread frame of the crunch slime (scene 8) costs without drawing: the scene's update, the
// deformer's step over its 17 000-vertex dome and the beads riding on it. Still (/0): the loading screen
// is hidden and nothing moves. Pressed (/1): a press circles over the slime every frame, so the dent
// moves, beads crackle and settle behind it and the bead mesh is rewritten. No sound or haptics
// managers are in this stage (their crackles log one line each and are skipped).

#include "activities/CrunchBeads.h"
#include "activities/MeshDeformer.h"
#include "assets/SlimeMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "scenes/CrunchSlime.h"
#include "shell/test.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void crunchSlimeFrame(benchmark::State& state) {
    platform::StaticReset::resetAll();
    platform::Engine engine;
    slime::test::scenematerial = slime::assets::slimeMaterial(slime::assets::kUnicornSlime);
    engine.setSceneTable({{"crunch slime", slime::buildCrunchSlime}});
    engine.requestSceneLoad(0);
    engine.frame(1.0 / 60);
    if (platform::GameObject* screen = platform::GameObject::find("loadingpanel")) {
        screen->setActive(false);
    }
    platform::GameObject* slime = platform::GameObject::find("slime");
    auto* deformer = slime->getComponent<slime::MeshDeformer>();
    auto* beads = slime->getComponent<slime::CrunchBeads>();
    const bool pressed = state.range(0) != 0;
    engine.frame(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        if (pressed) {
            // Once around a circle of radius 0.2 (dome units, times the deformer's scale 10) in two seconds.
            const float a = static_cast<float>(frame++) * 0.052f;
            deformer->AddDeformingForce(
                slime->transform().transformPoint({0.2f * std::cos(a), 0.38f, 0.2f * std::sin(a)}), 60.0f);
        }
        engine.frame(1.0 / 60);
    }
    state.counters["beads"] = beads->beadCount();
    state.counters["crackles"] = beads->crackleCount();
    engine.clearAll();
}
BENCHMARK(crunchSlimeFrame)
    ->Name("CrunchSlimeFrame")
    ->ArgNames({"pressed"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
