#include "app/WindowPlayer.h"

#include "app/App.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace slime::app {
namespace {

struct SdlSession {
    bool started = false;
    SDL_Window* window = nullptr;

    ~SdlSession() {
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (started) {
            SDL_Quit();
        }
    }
};

int noVideo(const char* why) {
    std::fprintf(stderr, "slime: no video device can be opened (%s); --headless --script FILE plays without one\n",
                 why);
    return 1;
}

int noVideo() {
    return noVideo(SDL_GetError());
}

// SDL refuses a window wider or taller than this whatever the screen ("Window is too large.").
constexpr int kLargestWindow = 16384;

// A window that did not open because of its size is the option's fault, not the video device's.
bool isTooLarge(int width, int height, SDL_Rect& screen) {
    const bool known = SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0;
    if (!known) {
        screen = {};
    }
    return width > kLargestWindow || height > kLargestWindow || (known && (width > screen.w || height > screen.h));
}

int tooLarge(int width, int height, const SDL_Rect& screen) {
    const bool beyondScreen = screen.w > 0 && (width > screen.w || height > screen.h);
    const std::string limit =
        beyondScreen ? "the screen is " + std::to_string(screen.w) + " x " + std::to_string(screen.h)
                     : "a window is at most " + std::to_string(kLargestWindow) + " x " + std::to_string(kLargestWindow);
    std::fprintf(stderr, "slime: a window of %d x %d is too large for the screen (%s); choose a smaller --size\n",
                 width, height, limit.c_str());
    return 2;
}

// With no display SDL falls back to drivers that draw nowhere; a player would get an invisible window
// that never closes. They stay usable on purpose through SDL_VIDEODRIVER.
bool drawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver == nullptr ? "" : driver;
    return std::getenv("SDL_VIDEODRIVER") == nullptr && (name == "offscreen" || name == "dummy");
}

// Turns SDL's events into the engine's: window coordinates (origin top-left) become drawable pixels with
// the origin bottom-left, and SDL's 64-bit finger IDs become the small IDs game code expects.
class EventTranslator {
public:
    EventTranslator(SDL_Window* window, platform::RenderSystem& renderer) : window_(window), renderer_(renderer) {}

    // The game measures the drawable, which is larger than the window on high-DPI displays.
    void updateScreenSize() {
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        if (w != platform::Screen::width() || h != platform::Screen::height()) {
            platform::Screen::setSize(w, h);
        }
    }

    void translate(const SDL_Event& e, platform::InputState& input) {
        using platform::InputEventKind;
        switch (e.type) {
        case SDL_QUIT:
            input.push({InputEventKind::Quit});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.push({InputEventKind::Focus, {}, 0, e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateScreenSize();
                renderer_.redrawNextFrame();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window system lost what the window showed (uncovered, restored); a still frame
                // would otherwise leave it so.
                renderer_.redrawNextFrame();
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                input.push({InputEventKind::Back});
            }
            break;
        // Touches arrive as finger events too; SDL's mouse copies of them would press twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                input.push({e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::PointerDown : InputEventKind::PointerUp,
                            fromWindow(e.button.x, e.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                input.push({InputEventKind::PointerMove, fromWindow(e.motion.x, e.motion.y)});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(e.tfinger, input);
            break;
        default:
            break;
        }
    }

private:
    platform::Vector2 fromWindow(int x, int y) const {
        int windowW = 1;
        int windowH = 1;
        SDL_GetWindowSize(window_, &windowW, &windowH);
        const float sx = static_cast<float>(platform::Screen::width()) / static_cast<float>(std::max(windowW, 1));
        const float sy = static_cast<float>(platform::Screen::height()) / static_cast<float>(std::max(windowH, 1));
        return {static_cast<float>(x) * sx,
                static_cast<float>(platform::Screen::height()) - static_cast<float>(y) * sy};
    }

    void translateFinger(const SDL_TouchFingerEvent& f, platform::InputState& input) {
        using platform::InputEventKind;
        const platform::Vector2 at{f.x * static_cast<float>(platform::Screen::width()),
                                   (1.0f - f.y) * static_cast<float>(platform::Screen::height())};
        auto it = fingers_.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            if (it == fingers_.end()) {
                it = fingers_.emplace(f.fingerId, freeId()).first;
            }
            input.push({InputEventKind::TouchDown, at, it->second});
            return;
        }
        if (it == fingers_.end()) {
            return;
        }
        input.push({f.type == SDL_FINGERUP ? InputEventKind::TouchUp : InputEventKind::TouchMove, at, it->second});
        if (f.type == SDL_FINGERUP) {
            fingers_.erase(it);
        }
    }

    int freeId() const {
        for (int id = 0;; ++id) {
            bool used = false;
            for (const auto& [finger, small] : fingers_) {
                used = used || small == id;
            }
            if (!used) {
                return id;
            }
        }
    }

    SDL_Window* window_;
    platform::RenderSystem& renderer_;
    std::map<SDL_FingerID, int> fingers_;
};

// Keeps the loop near the game's 60 frames a second. A drawn frame sleeps whatever the swap did not wait
// for itself: a driver may report vsync and still return at once (SDL's offscreen driver does), which
// left the loop drawing thousands of frames a second. A still frame waits for the next event or the next
// frame's time, whichever comes first, so a press is answered at once; frames woken by events stay
// kMinFrameGap apart, so a stream of mouse motion cannot run the game at the mouse's rate.
class FramePacer {
public:
    FramePacer() : ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

    /// Starts a frame; the real seconds since the last one started.
    double beginFrame() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = last_ == 0 ? App::kFrameTime : seconds(now - last_);
        last_ = now;
        return dt;
    }

    /// Shows the drawn frame through `swap` and paces the loop.
    template <class Swap>
    void endDrawnFrame(Swap swap, bool vsync) {
        const Uint64 before = SDL_GetPerformanceCounter();
        swap();
        const bool swapWaited = seconds(SDL_GetPerformanceCounter() - before) > kSwapWait;
        if (!vsync || !swapWaited) {
            sleepFor(frameTime() - sinceFrameStart());
        }
    }

    /// Waits after a frame that drew nothing. SDL_WaitEventTimeout would poll every millisecond wherever the
    /// video driver cannot block (offscreen, or whenever a joystick is open), which alone cost 2 % of a core
    /// on a still screen; looking every kPollGap answers a press as soon and costs a quarter of that.
    void endStillFrame() {
        for (;;) {
            SDL_PumpEvents();
            const double left = frameTime() - sinceFrameStart();
            // Less than SDL_Delay's millisecond left would only spin.
            if (left < 0.001 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
                break;
            }
            sleepFor(std::min(left, kPollGap));
        }
        sleepFor(kMinFrameGap - sinceFrameStart());
    }

private:
    static constexpr double kSwapWait = 0.001;    ///< a swap this long waited for the display
    static constexpr double kMinFrameGap = 0.004; ///< frames woken by events: at most 250 a second
    static constexpr double kPollGap = 0.004;     ///< a still frame looks for events this often

    /// The game may ask for another rate than 60 (platform::Application::setTargetFrameRate).
    static double frameTime() { return 1.0 / platform::Application::targetFrameRate(); }
    double seconds(Uint64 ticks) const { return static_cast<double>(ticks) / ticksPerSecond_; }
    double sinceFrameStart() const { return seconds(SDL_GetPerformanceCounter() - last_); }
    static void sleepFor(double s) {
        if (s > 0) {
            SDL_Delay(static_cast<Uint32>(s * 1000.0));
        }
    }

    double ticksPerSecond_;
    Uint64 last_ = 0;
};

} // namespace

int playInWindow(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes) {
    // Declared before the App so the engine is gone before the window closes.
    SdlSession sdl;
    App app;
    std::string error;
    if (!app.configure(options, std::move(scenes), error)) {
        std::fprintf(stderr, "slime: %s\n", error.c_str());
        return app.dataFolderInUse() ? kExitDataFolderInUse : 2;
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return noVideo();
    }
    sdl.started = true;
    if (drawsNowhere()) {
        return noVideo("no display was found");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    sdl.window = platform::RenderSystem::createWindow("Slime Maker", options.width, options.height, flags);
    if (sdl.window == nullptr) {
        const std::string why = SDL_GetError(); // asking for the screen's size may replace it
        SDL_Rect screen{};
        return isTooLarge(options.width, options.height, screen) ? tooLarge(options.width, options.height, screen)
                                                                 : noVideo(why.c_str());
    }
    platform::RenderSystem& renderer = app.renderer();
    if (!renderer.openWindow(sdl.window, true)) {
        return noVideo(renderer.unavailableReason().c_str());
    }
    platform::Log::info("drawing with " + renderer.description());
    const bool vsync = renderer.hasVsync();

    EventTranslator events(sdl.window, renderer);
    events.updateScreenSize();
    app.loadFirstScene();

    FramePacer pacer;
    while (!app.engine().quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            events.translate(e, app.engine().input());
        }
        events.updateScreenSize();
        // The engine's render phase draws the frame into the back buffer unless it looks like the last one
        // drawn; the swap shows it.
        app.engine().frame(pacer.beginFrame());
        if (renderer.drewThisFrame()) {
            pacer.endDrawnFrame([&renderer] { renderer.present(); }, vsync);
        } else {
            pacer.endStillFrame();
        }
    }
    return 0;
}

} // namespace slime::app
