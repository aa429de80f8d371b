#include "platform/device/Screen.h"

#include "platform/core/StaticReset.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
SleepTimeout gSleep = SleepTimeout::SystemSetting;

} // namespace

PLATFORM_STATIC_RESET(Screen_size) {
    gWidth = Screen::kDefaultWidth;
    gHeight = Screen::kDefaultHeight;
    gSleep = SleepTimeout::SystemSetting;
}

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}

void Screen::setSize(int width, int height) {
    // A minimised window reports 0 x 0; layout code divides by the size.
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

SleepTimeout Screen::sleepTimeout() {
    return gSleep;
}

void Screen::setSleepTimeout(SleepTimeout timeout) {
    gSleep = timeout;
    // Only a window has a screen saver to hold off; headless runs and tests have no video subsystem.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (timeout == SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
}

} // namespace platform
