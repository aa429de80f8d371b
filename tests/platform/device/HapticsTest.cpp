/*
 * Checks that haptic impacts are logged as events in call order, and that they start no SDL haptic
 * or controller subsystem while there is no window.
 */
#include "platform/device/Haptics.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::Haptics;
using platform::Log;
using platform::LogKind;

// Keeps only the event lines, so a line of another kind does not disturb the comparison.
std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const platform::LogLine& line : Log::lines()) {
        if (line.kind == LogKind::Event) {
            out.push_back(line.text);
        }
    }
    return out;
}

TEST(Haptics, EachImpactWritesItsEventInOrder) {
    Log::setEcho(nullptr);
    Log::clear();
    Haptics::medium();
    Haptics::light();
    Haptics::medium();
    EXPECT_EQ(events(), (std::vector<std::string>{"haptic medium", "haptic light", "haptic medium"}));
}

TEST(Haptics, WithoutAWindowNoDeviceIsOpened) {
    Log::setEcho(nullptr);
    // The offscreen and dummy drivers show no window, so the test still runs with them. With a
    // different driver active it is skipped.
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : nullptr;
    if (driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) {
        GTEST_SKIP() << "a window is open in the test process";
    }
    // Compared with the state found here and not with zero, because earlier code in the process
    // may have started these subsystems.
    const Uint32 before = SDL_WasInit(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    Haptics::light();
    Haptics::medium();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER), before);
    Haptics::close(); // with nothing opened, closing touches nothing either
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER), before);
}

} // namespace
