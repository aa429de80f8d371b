#pragma once

// The program's command line. Both ways of running the game take the same options; `--headless
// --script FILE` plays a scenario without a window, anything else opens the game window.
//
//     slime [--headless --script FILE] [--data-dir DIR] [--seed N] [--size WxH] [--config FILE]
//           [--log FILE] [--fullscreen] [--help]

#include "platform/core/Random.h"
#include "platform/device/Screen.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace slime::app {

/// What the command line asked for; the defaults are a windowed run with the default seed and size.
struct ProgramOptions {
    bool headless = false;
    bool help = false;
    bool fullscreen = false;
    /// The scenario to play; set exactly when headless.
    std::string script;
    /// Empty: the device's default data folder.
    std::string dataDir;
    /// Seeds platform::Random before the first scene is built.
    std::uint64_t seed = platform::Random::kDefaultSeed;
    /// The window's size, or the screen a headless run pretends to have; both at least 1.
    int width = platform::Screen::kDefaultWidth;
    int height = platform::Screen::kDefaultHeight;
    /// Build settings file; empty for none.
    std::string config;
    /// Also write every log line here; empty for none.
    std::string log;
};

/// Options, or the reason the command line is not usable.
struct ParsedOptions {
    std::optional<ProgramOptions> options;
    std::string error;
};

/// Reads the arguments after the program name; never exits or prints.
ParsedOptions parseOptions(const std::vector<std::string>& args);
/// The text --help prints.
std::string usageText();

} // namespace slime::app
