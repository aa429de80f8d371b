#pragma once

// The application as game code sees it: a way to ask the program to end. A quit is a request, not an
// exit: the current frame runs to its end, then the program's loop sees Engine::quitRequested() and stops
// - the window closes as when its close button is pressed (the same clean-up, the preference store
// already holds every write), and a headless scenario ends its run at the line that caused the quit.
// Main thread only, like every other engine call.
//
// It also holds the frame rate the window paces its loop to (60 unless the game asks for another); the
// engine's frame takes whatever time passed, so the rate changes nothing but how often frames are drawn.

namespace platform {

class Application {
public:
    /// Asks the current engine's program to end after this frame; without an engine it logs one error line.
    static void quit();
    /// A quit was asked for, by the game or by the platform (the window closing), and not yet acted on.
    static bool isQuitRequested();

    /// The frame rate a window aims for unless the game sets another.
    static constexpr int kDefaultFrameRate = 60;
    /// Frames a second the window aims for: kDefaultFrameRate until set, and after StaticReset::resetAll().
    static int targetFrameRate();
    /// Sets the window's frame rate; 0 or less (the platform's default) and values past 240 are kept to
    /// 1..240, with 60 for the default.
    static void setTargetFrameRate(int framesPerSecond);
};

} // namespace platform
