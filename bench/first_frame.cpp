// How soon the game shows its first frame, and what a frame of a menu-like scene costs, with SDL's
// offscreen video driver (Mesa; llvmpipe when there is no GPU).
//
// FirstFrame spawns the real program (`slime` next to this benchmark's folder, or $SLIME_BINARY) with a
// one-line scenario that takes a screenshot, so it measures process start, set-up, scene 0, the GL
// context, the first frame and the PNG, until the process has exited. Frame draws a scene of 50 lit
// meshes (one of them a soft body moving 500 vertices a frame), confetti and a menu canvas of images
// and texts, every frame, waiting for the GPU each time, without multisampling (/0) and with 4x (/4):
// "CPU" is the game thread's time, and the ProcessCpu variant adds the software rasteriser's threads.
// Signature is what the game window spends on each frame to find out whether it changed.

#include "BenchRenderer.h"

#include "assets/PrimitiveMeshes.h"
#include "assets/SpriteLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::GameObject;
using platform::RectDef;
using platform::Vector3;

fs::path programPath() {
    if (const char* chosen = std::getenv("SLIME_BINARY")) {
        return chosen;
    }
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "slime";
}

void firstFrame(benchmark::State& state) {
    const fs::path program = programPath();
    if (!fs::exists(program)) {
        state.SkipWithError(("no program at " + program.string() + " (set SLIME_BINARY)").c_str());
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("slime-first-frame-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path shot = folder / "first.png";
    std::ofstream(folder / "first.scn") << "screenshot " << shot.string() << "\n";
    const std::string script = (folder / "first.scn").string();
    const std::string data = (folder / "data").string();
    const std::string log = (folder / "run.log").string();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (auto _ : state) {
        fs::remove(shot);
        const char* argv[] = {program.c_str(), "--headless", "--script",  script.c_str(), "--data-dir",
                              data.c_str(),    "--log",      log.c_str(), nullptr};
        pid_t child = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&child, argv[0], &quiet, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        int status = 0;
        if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not run the scenario");
            break;
        }
        if (!fs::exists(shot)) {
            state.SkipWithError("no screenshot was written: no GL context here?");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(firstFrame)->Name("FirstFrame")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

template <class Graphic>
Graphic* addUi(GameObject* parent, const char* name, const RectDef& rect) {
    GameObject* object = GameObject::create(name, &parent->transform());
    object->addComponent<platform::RectTransform>()->apply(rect);
    return object->addComponent<Graphic>();
}

void buildMenuCanvas() {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<platform::RectTransform>();
    canvas->addComponent<platform::Canvas>();
    auto* scaler = canvas->addComponent<platform::CanvasScaler>();
    scaler->uiScaleMode = platform::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* panel = addUi<platform::Image>(canvas, "Panel", RectDef::at({0.5f, 1}, {960, 400}, {0, -260}));
    panel->sprite = "ui/panel";
    panel->type = platform::ImageType::Sliced;
    auto* title = addUi<platform::Text>(&panel->gameObject(), "Title", RectDef::stretch(40, 40, 40, 40));
    title->text = "Slime Maker";
    title->fontSize = 96;
    title->bold = true;
    title->alignment = platform::TextAnchor::MiddleCenter;
    const char* icons[] = {"icon/home", "icon/sound-on", "icon/vibration", "icon/settings", "icon/play", "icon/next"};
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>(i % 4) * 240.0f - 360.0f;
        const float y = 300.0f + static_cast<float>(i / 4) * 260.0f;
        auto* button = addUi<platform::Image>(canvas, "Button", RectDef::at({0.5f, 0}, {220, 220}, {x, y}));
        button->sprite = "ui/button";
        button->type = platform::ImageType::Sliced;
        button->color = Color{0.3f + 0.05f * static_cast<float>(i), 0.7f, 1.0f - 0.05f * static_cast<float>(i), 1};
        addUi<platform::Image>(&button->gameObject(), "Icon", RectDef::centered({130, 130}))->sprite = icons[i % 6];
        if (i % 3 == 0) {
            auto* label = addUi<platform::Text>(&button->gameObject(), "Label", RectDef::stretch(0, -60, 0, 180));
            label->text = "Page " + std::to_string(i + 1);
            label->fontSize = 40;
            label->alignment = platform::TextAnchor::MiddleCenter;
        }
    }
    auto* bar = addUi<platform::Image>(canvas, "Loading", RectDef::at({0.5f, 0}, {800, 60}, {0, 1120}));
    bar->sprite = "ui/button";
    bar->type = platform::ImageType::Filled;
    bar->setFillAmount(0.5f);
}

// 50 lit meshes (the last a soft body, whose mesh is returned), confetti and the menu canvas.
platform::MeshPtr buildScene() {
    GameObject* eye = GameObject::create("Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition({0, 2, -12});
    eye->transform().setEulerAngles({8, 0, 0});
    eye->addComponent<platform::Camera>()->setBackgroundColor({1.0f, 0.87f, 0.92f, 1});
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({45, 30, 0});
    sun->addComponent<platform::Light>();
    const platform::MeshPtr shapes[] = {slime::assets::makeBox(), slime::assets::makeSphere(),
                                        slime::assets::makeCapsule(), slime::assets::makeCylinder()};
    for (int i = 0; i < 49; ++i) {
        GameObject* prop = GameObject::create("Prop");
        prop->transform().setPosition({static_cast<float>(i % 7) * 1.4f - 4.2f, static_cast<float>(i / 7) * 0.9f - 2.5f,
                                       static_cast<float>(i % 3)});
        prop->transform().setLocalScale({0.6f, 0.6f, 0.6f});
        prop->addComponent<platform::MeshFilter>()->setSharedMesh(shapes[i % 4]);
        prop->addComponent<platform::MeshRenderer>()->setSharedMaterial(platform::makeMaterial(
            "Prop", platform::ShaderKind::Lit, {0.4f + 0.01f * static_cast<float>(i), 0.8f, 0.6f, 1}));
    }
    GameObject* soft = GameObject::create("Slime");
    soft->transform().setLocalScale({3, 2, 3});
    auto* filter = soft->addComponent<platform::MeshFilter>();
    filter->setSharedMesh(slime::assets::makeSphere(32, 24));
    soft->addComponent<platform::MeshRenderer>()->setSharedMaterial(
        platform::makeMaterial("Slime", platform::ShaderKind::Lit, {0.5f, 0.9f, 0.6f, 1}));
    auto* confetti = GameObject::create("Confetti")->addComponent<platform::ParticleSystem>();
    platform::configureConfetti(*confetti);
    confetti->play();
    buildMenuCanvas();
    return filter->mesh();
}

void frame(benchmark::State& state) {
    platform::Engine engine;
    platform::RenderSystem renderer(engine);
    if (!openBenchRenderer(state, engine, renderer)) {
        return;
    }
    renderer.setSamples(static_cast<int>(state.range(0)));

    const platform::MeshPtr body = buildScene();
    const std::vector<Vector3> rest = body->vertices();

    engine.frame(1.0 / 60); // first uploads, texts and sprites outside the timing
    renderer.waitForGpu();
    int n = 0;
    for (auto _ : state) {
        // The soft body wobbles: 500 vertices move, as a squeezed slime's do.
        const float wobble = 1.0f + 0.05f * std::sin(static_cast<float>(++n) * 0.2f);
        std::span<Vector3> moved = body->editVertices(0, 500);
        for (int i = 0; i < 500; ++i) {
            moved[i] = rest[i] * wobble;
        }
        engine.frame(1.0 / 60);
        renderer.waitForGpu();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
}
BENCHMARK(frame)->Name("Frame")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(frame)->Name("Frame/ProcessCpu")->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// What the game window pays on every frame to learn whether it must draw: the signature of the same scene
// (no GL), once with everything still and once with the soft body's 500 vertices moving.
void signature(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    slime::assets::registerGameSprites();
    platform::Screen::setSize(540, 960);
    platform::Engine engine;
    const platform::MeshPtr body = buildScene();
    const auto* confetti = engine.findObjectOfType<platform::ParticleSystem>();
    for (int i = 0; i < 30; ++i) {
        engine.frame(1.0 / 60); // confetti in the air
    }
    platform::FrameSignature signature;
    std::uint64_t last = 0;
    std::int64_t changed = 0;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            body->editVertices(0, 500)[0].x += 0.001f;
        }
        const std::uint64_t now = signature.compute(engine, 540, 960);
        changed += now != last ? 1 : 0;
        last = now;
    }
    state.counters["particles"] = confetti->particleCount();
    state.counters["changed"] = benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(signature)->Name("Signature")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
