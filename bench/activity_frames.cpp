// What a frame of each activity scene costs on the game thread without drawing (no renderer), the
// unicorn slime chosen and the loading screen hidden: still (/0), and with a finger held on the middle
// of the screen and moving a little every frame (/1), which is where most scenes put their slime. The
// scenes come from the game's own scene table by index, so a scene that replaces a stand-in is measured
// as it ships.

#include "assets/SlimeMaterials.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "scenes/SceneTable.h"
#include "shell/test.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void activityFrame(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    const bool held = state.range(1) != 0;
    platform::Log::setEcho(nullptr);
    platform::StaticReset::resetAll();
    platform::Screen::setSize(540, 960);
    platform::Engine engine;
    engine.setSceneTable(slime::gameScenes());
    slime::test::scenematerial = slime::assets::slimeMaterial(slime::assets::kUnicornSlime);
    slime::test::scenenumber = 1;
    engine.requestSceneLoad(index);
    engine.frame(1.0 / 60);
    if (platform::GameObject* screen = platform::GameObject::find("loadingpanel")) {
        screen->setActive(false);
    }
    for (int i = 0; i < 180; ++i) {
        engine.frame(1.0 / 60); // past the scenes' opening waits
    }
    const platform::Vector2 middle{270, 470};
    if (held) {
        engine.input().push({platform::InputEventKind::PointerDown, middle});
    }
    int frame = 0;
    for (auto _ : state) {
        if (held) {
            const float t = static_cast<float>(++frame) * 0.1f;
            engine.input().push({platform::InputEventKind::PointerMove,
                                 middle + platform::Vector2{20 * std::sin(t), 20 * std::cos(t)}});
        }
        engine.frame(1.0 / 60);
    }
    engine.clearAll();
}
BENCHMARK(activityFrame)
    ->Name("ActivityFrameNoDraw")
    ->ArgNames({"scene", "held"})
    ->ArgsProduct({{5, 7, 8, 9, 10, 11, 12, 13}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
