#include "app/WindowPlayer.h"

#include "app/App.h"
#include "platform/device/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace slime::app {
namespace {

// The background until the renderer draws scenes: a soft pastel pink.
constexpr SDL_Color kClearColour{255, 222, 235, 255};

struct SdlSession {
    bool started = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    ~SdlSession() {
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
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
    EventTranslator(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    void updateScreenSize() {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        platform::Screen::setSize(w, h);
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
    SDL_Renderer* renderer_;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace

int playInWindow(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes) {
    // Declared before the App so the engine is gone before the window closes.
    SdlSession sdl;
    App app;
    std::string error;
    if (!app.configure(options, std::move(scenes), error)) {
        std::fprintf(stderr, "slime: %s\n", error.c_str());
        return 2;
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
    sdl.window = SDL_CreateWindow("Slime Workshop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (sdl.window == nullptr) {
        return noVideo();
    }
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (sdl.renderer == nullptr) {
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdl.renderer == nullptr) {
        return noVideo();
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    EventTranslator events(sdl.window, sdl.renderer);
    events.updateScreenSize();
    app.loadFirstScene();

    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!app.engine().quitRequested()) {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            events.translate(e, app.engine().input());
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        app.engine().frame(static_cast<double>(now - last) / ticksPerSecond);
        last = now;

        SDL_SetRenderDrawColor(sdl.renderer, kClearColour.r, kClearColour.g, kClearColour.b, kClearColour.a);
        SDL_RenderClear(sdl.renderer);
        SDL_RenderPresent(sdl.renderer);
        if (!vsync) {
            // Without vsync the loop would spin a core; about 60 frames a second is what the game is made for.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
            if (spent < App::kFrameTime) {
                SDL_Delay(static_cast<Uint32>((App::kFrameTime - spent) * 1000.0));
            }
        }
    }
    return 0;
}

} // namespace slime::app
