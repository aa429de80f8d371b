/*
 * Checks screenshots from two sides: saveScreenshot() called directly on the fixture's renderer,
 * and the screenshot line of a scenario script. Files go into temporary folders and are read back
 * through loadPng(), so size, row order and colours are judged from what lies on disk. A scenario
 * run without GL still succeeds, so the tests that need a renderer search the log to decide
 * whether to skip.
 */
#include "platform/render/RenderTestScene.h"

#include "app/ScenarioRunner.h"
#include "app/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using platform::Color;
using platform::ShaderKind;
using render_test::kHeight;
using render_test::kWidth;

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, top row first
    // Row-major without a bounds check, so x and y must lie inside the image. At width 48, (24, 1)
    // is entry 1 * 48 + 24 = 72.
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// Gives nullopt when the file is missing or cannot be decoded. Alpha is dropped from the pixels.
std::optional<Png> loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in that order on any endianness, so the indexing below
    // holds whatever format the file was decoded to. The conversion makes a second surface, which
    // needs its own free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Png png{rgba->w, rgba->h, {}};
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which can be larger than 4 * w when the surface pads its
        // rows.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            png.rgb.push_back(std::uint32_t{row[x * 4]} << 16 | std::uint32_t{row[x * 4 + 1]} << 8 | row[x * 4 + 2]);
        }
    }
    SDL_FreeSurface(rgba);
    return png;
}

class Screenshot : public render_test::RenderTest {};

TEST_F(Screenshot, WritesThePngTopRowFirstIntoNewFolders) {
    addCamera(Color::blue());
    // Covers the upper half of the screen only.
    addMesh("Top", render_test::quad(20, 10), platform::makeMaterial("Green", ShaderKind::Unlit, Color::green()),
            {0, 5, 0});
    app_tests::TempFolder folder;
    const std::filesystem::path file = folder.path() / "new" / "folders" / "shot.png";

    // Nothing has been drawn yet, so this call has to render the scene itself as well as create
    // the missing folders.
    ASSERT_TRUE(renderer->saveScreenshot(file));
    const std::optional<Png> png = loadPng(file);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, kWidth);
    EXPECT_EQ(png->height, kHeight);
    // The quad spans y = 0 to 10 and the camera looks along y = 0, so green starts at mid-screen
    // and goes up. A picture stored bottom row first would swap these two colours.
    EXPECT_EQ(png->at(kWidth / 2, 0), 0x00FF00u) << "the top row is the top of the screen";
    EXPECT_EQ(png->at(kWidth / 2, kHeight - 1), 0x0000FFu);
}

// Scenario runs: an App of their own, the renderer opened by the first screenshot.
class ScreenshotScenario : public ::testing::Test {
protected:
    ScreenshotScenario() { platform::Log::setEcho(nullptr); }

    // Runs the script in an app whose one scene holds just a camera clearing to red. The size of
    // 60 x 100 differs from the 48 x 80 of the other fixture, so a PNG of that size shows that the
    // options reached the renderer.
    slime::app::ScenarioResult run(const std::string& script) {
        slime::app::ProgramOptions options;
        options.headless = true;
        options.dataDir = data / "data";
        options.width = 60;
        options.height = 100;
        auto build = [](platform::Scene& scene) {
            platform::GameObject* eye = scene.createObject("Camera");
            eye->setTag("MainCamera");
            eye->addComponent<platform::Camera>()->setBackgroundColor(Color::red());
        };
        return slime::app::runScenarioText(script, options, {{"shot", build}});
    }

    app_tests::TempFolder data;
};

TEST_F(ScreenshotScenario, WritesTheFrameRelativeToTheCurrentFolder) {
    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so it is put back right after the run,
    // before a skip or a failed assertion can leave the test.
    std::filesystem::current_path(data.path());
    const slime::app::ScenarioResult result = run("wait 0.1\nscreenshot shots/first.png\n");
    std::filesystem::current_path(before);
    if (platform::Log::hasLine("rendering is not available")) {
        GTEST_SKIP() << "no GL context on this machine";
    }
    EXPECT_EQ(result.exitCode, 0) << result.message;
    const std::optional<Png> png = loadPng(data.path() / "shots" / "first.png");
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 60);
    EXPECT_EQ(png->height, 100);
    EXPECT_EQ(png->at(30, 50), 0xFF0000u);
}

TEST_F(ScreenshotScenario, WithoutGlTheRunSaysSoOnceAndTheLinesPass) {
    // SDL's dummy video driver has no GL at all: the same as a machine without a GPU or Mesa.
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The pointer from getenv may go stale once setenv changes the variable, so the value is
    // copied. nullopt records that it was unset, which is not the same as empty.
    const std::optional<std::string> saved = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // / binds tighter than +, so each path is joined before the text around it. Two screenshot
    // lines are needed to show that the message comes once per run, not once per line.
    const slime::app::ScenarioResult result = run("screenshot " + data / "a.png" + "\nscreenshot " + data / "b.png");
    if (saved) {
        ::setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    } else {
        ::unsetenv("SDL_VIDEODRIVER");
    }

    EXPECT_EQ(result.exitCode, 0) << result.message;
    int lines = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        lines += line.text.find("rendering is not available") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(std::filesystem::exists(data / "a.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "b.png"));
}

TEST_F(ScreenshotScenario, AFileThatCannotBeWrittenFailsTheLine) {
    std::filesystem::create_directories(data / "taken.png"); // a folder where the file should go
    const slime::app::ScenarioResult result = run("screenshot " + data / "taken.png");
    if (platform::Log::hasLine("rendering is not available")) {
        GTEST_SKIP() << "no GL context on this machine";
    }
    // A missing GL context lets the line pass with exit code 0, but a failed write must end the
    // run with 1.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.message.find("cannot write"), std::string::npos) << result.message;
}

} // namespace
