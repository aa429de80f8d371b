#pragma once

// The size of the game's drawable area in pixels, which screen positions (origin bottom-left, y up)
// are measured in. The window sets it when it opens and whenever it is resized; a headless run sets it
// from --size. Until then, and after StaticReset::resetAll(), it is the portrait 540 x 960 the game is
// laid out for.

namespace platform {

/// Whether the screen may go to sleep while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };

class Screen {
public:
    /// The portrait size in force before anything sets one.
    static constexpr int kDefaultWidth = 540;
    /// The portrait size in force before anything sets one.
    static constexpr int kDefaultHeight = 960;

    /// Drawable width in pixels, at least 1.
    static int width();
    /// Drawable height in pixels, at least 1.
    static int height();
    /// Sets the drawable size; sizes below 1 pixel are raised to 1.
    static void setSize(int width, int height);
    /// True when the drawable area is at least as tall as it is wide.
    static bool isPortrait() { return height() >= width(); }

    /// SystemSetting until set, and again after StaticReset::resetAll().
    static SleepTimeout sleepTimeout();
    /// Keeps the screen awake or leaves it to the system (in a window, at once).
    static void setSleepTimeout(SleepTimeout timeout);
};

} // namespace platform
