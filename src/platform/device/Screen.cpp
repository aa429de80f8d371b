#include "platform/device/Screen.h"

#include "platform/core/StaticReset.h"

#include <algorithm>

namespace platform {
namespace {

int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;

} // namespace

PLATFORM_STATIC_RESET(Screen_size) {
    gWidth = Screen::kDefaultWidth;
    gHeight = Screen::kDefaultHeight;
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

} // namespace platform
