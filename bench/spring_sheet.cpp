// The slime simulator's spring sheet: one frame of a 256 x 448 grid with a finger held and moving
// (springs acting, a push with tint every frame, the mesh written), and the memory floor of that
// frame: one pass over the same arrays with plain copies. Targets: the frame within 1.5 times the
// floor and under 0.35 ms.

#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "activities/simulator/detail/SpringSheet.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using platform::Color;
using platform::Vector3;

constexpr int kWidth = 256;
constexpr int kHeight = 448;
constexpr int kSettleFrames = 200; // the red start fades out; afterwards only touched columns change colour

// The finger circles over the middle of the sheet, about a point spacing per frame.
Vector3 finger(int frame) {
    const float a = 0.1f * static_cast<float>(frame);
    return {1.5f * std::cos(a), 1.5f * std::sin(a), 0};
}

struct Sheet {
    Sheet() {
        platform::Log::setEcho(nullptr);
        platform::Screen::setSize(kWidth, kHeight);
        platform::GameObject* object = platform::GameObject::create("VectorGrid");
        object->addComponent<platform::MeshFilter>();
        object->addComponent<platform::MeshRenderer>();
        grid = object->addComponent<slime::VectorGrid>();
        grid->m_GridHeight = kHeight;
        grid->m_RenderMode = slime::RenderMode::Plane;
        engine.frame(1.0 / 60); // start builds the grid
        slime::UIMain::m_bDown = true;
        for (int i = 0; i < kSettleFrames; ++i) {
            frame();
        }
    }
    ~Sheet() { slime::UIMain::m_bDown = false; }

    void frame() {
        grid->AddGridForce(finger(frameIndex + 1), finger(frameIndex), -1.0f, 0.5f, Color{0.93f, 0.16f, 0.58f, 1},
                           true);
        grid->simulate();
        ++frameIndex;
    }

    platform::Engine engine;
    slime::VectorGrid* grid = nullptr;
    int frameIndex = 0;
};

void BM_SheetFrame(benchmark::State& state) {
    Sheet sheet;
    for (auto _ : state) {
        sheet.frame();
        benchmark::DoNotOptimize(sheet.grid->mesh()->vertices().data());
    }
    state.counters["points"] = kWidth * kHeight;
}
BENCHMARK(BM_SheetFrame)->Unit(benchmark::kMicrosecond);

// The same arrays as a frame: positions and velocities read and written, vertices written, and the
// colours of the columns a frame works read and written.
void BM_StreamFloor(benchmark::State& state) {
    slime::detail::SheetLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    slime::detail::SpringSheet sheet;
    sheet.build(layout);
    std::vector<Vector3> vertices(static_cast<std::size_t>(kWidth) * kHeight);
    std::vector<Color> colors(vertices.size());
    slime::detail::SheetFrame frame;
    frame.springs = true;
    for (int i = 0; i < kSettleFrames; ++i) {
        sheet.push(finger(i + 1), finger(i), -1.0f, 0.5f, Color::white(), true, 0);
        sheet.step(frame, vertices, colors, 0);
    }
    const slime::detail::ColumnRange columns = sheet.colorColumns(frame);
    const std::span<Color> worked(colors.data() + static_cast<std::size_t>(columns.begin) * kHeight,
                                  static_cast<std::size_t>(columns.end - columns.begin) * kHeight);
    for (auto _ : state) {
        sheet.streamFloor(frame, vertices, worked, columns.begin);
        benchmark::DoNotOptimize(vertices.data());
        benchmark::ClobberMemory();
    }
    state.counters["colour_columns"] = columns.end - columns.begin;
    const slime::detail::ColumnRange awake = sheet.awakeColumns(frame);
    state.counters["awake_columns"] = awake.end - awake.begin;
}
BENCHMARK(BM_StreamFloor)->Unit(benchmark::kMicrosecond);

} // namespace
