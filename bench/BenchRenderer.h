#pragma once

// What the rendering benchmarks share: a quiet log, the game's sprites, a 540 x 960 screen and an
// offscreen renderer on the engine that draws every frame. Without a GL context the benchmark is
// skipped, saying why.

#include "assets/SpriteLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <string>

/// Opens `renderer` offscreen on `engine` for a 540 x 960 frame; false (the benchmark skipped) without GL.
inline bool openBenchRenderer(benchmark::State& state, platform::Engine& engine, platform::RenderSystem& renderer) {
    platform::Log::setEcho(nullptr);
    slime::assets::registerGameSprites();
    platform::Screen::setSize(540, 960);
    engine.addSubsystem(&renderer);
    if (!renderer.openOffscreen()) {
        state.SkipWithError(("no GL context: " + renderer.unavailableReason()).c_str());
        return false;
    }
    renderer.setDrawEveryFrame(true);
    return true;
}
