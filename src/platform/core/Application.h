#pragma once

// The application as game code sees it: a way to ask the program to end. A quit is a request, not an
// exit: the current frame runs to its end, then the program's loop sees Engine::quitRequested() and stops
// - the window closes as when its close button is pressed (the same clean-up, the preference store
// already holds every write), and a headless scenario ends its run at the line that caused the quit.
// Main thread only, like every other engine call.

namespace platform {

class Application {
public:
    /// Asks the current engine's program to end after this frame; without an engine it logs one error line.
    static void quit();
    /// A quit was asked for, by the game or by the platform (the window closing), and not yet acted on.
    static bool isQuitRequested();
};

} // namespace platform
