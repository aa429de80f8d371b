#pragma once

// Whether the device services run in a window a player sees: SDL's video is up with a driver that shows
// one. Tests and headless runs (the offscreen and dummy drivers, or no video at all) never reach real
// hardware, browsers or dialogs.

#include <SDL.h>

#include <cstring>

namespace platform::detail {

/// True when SDL's video runs with a driver that shows a window.
inline bool isWindowedVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

} // namespace platform::detail
