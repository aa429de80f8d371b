#pragma once

// Short haptic impacts, the feel of a tap. Each call writes the platform event "haptic light" or
// "haptic medium" (which scenarios test) and, in a windowed run, plays a short rumble on the first
// haptic device or game controller SDL finds. The devices are opened lazily on the first impact and
// only while SDL's video runs with a driver that shows a window, so tests and headless runs never
// touch hardware. No device, or one that fails, changes nothing: an impact never fails.

namespace platform {

/// The device's tap feedback; every call is safe at any time on the main thread.
class Haptics {
public:
    /// How long a light impact plays; impacts asked for faster than this run into each other.
    static constexpr float kLightSeconds = 0.020f;
    /// A light impact (continuous touch on soft things).
    static void light();
    /// A medium impact (a button press).
    static void medium();
    /// Closes the devices opened so far; the next impact opens them again. Safe after SDL_Quit.
    static void close();
};

} // namespace platform
