#pragma once

// The OpenGL 3.3 core context the renderer draws with, made through SDL: either on the game's window
// (drawing into its back buffer, shown by swap()) or on a small hidden window of an offscreen video
// driver (Mesa through EGL, no X server), where the renderer draws into its own framebuffer. Function
// pointers are loaded by libepoxy on first use. The context is current from creation to destruction;
// the renderer is main-thread only.
//
// The offscreen context outlives its GlContext: it is made once per process and handed to every later
// offscreen GlContext (the renderer deletes all its GL objects when it goes, so each starts clean). A
// test process opens many renderers, and starting and stopping Mesa's display each time is slow and
// leaks in the driver. One video driver serves a process: asking for another one fails.

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform::gl {

class GlContext {
public:
    /// A context on a hidden window of `videoDriver` (SDL's "offscreen" when empty); nullptr with the reason
    /// in `error` when SDL, the window or a 3.3 core context cannot be had. Starts SDL's video for itself
    /// unless it is running already.
    static std::unique_ptr<GlContext> createOffscreen(std::string_view videoDriver, std::string& error);
    /// Sets SDL's GL attributes for a 3.3 core context with a depth buffer and no multisampling (the
    /// renderer multisamples in a framebuffer of its own); must come before the window is created, as
    /// the window's pixel format depends on them.
    static void requestAttributes();
    /// A context on `window` (made with SDL_WINDOW_OPENGL after requestAttributes), with vsync when asked
    /// and available.
    static std::unique_ptr<GlContext> createForWindow(SDL_Window* window, bool vsync, std::string& error);

    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// True when drawing goes to a window's back buffer (shown by swap()), false for offscreen.
    bool drawsToWindow() const { return !ownsWindow_; }
    /// True when swap() waits for the display's refresh.
    bool hasVsync() const { return vsync_; }
    /// The window's drawable size in pixels (the hidden window's for offscreen).
    void drawableSize(int& width, int& height) const;
    /// Shows the back buffer (window contexts); nothing offscreen.
    void swap();
    /// "OpenGL 4.5 (Core Profile) Mesa ... on llvmpipe ...", for the log.
    const std::string& description() const { return description_; }
    /// True when the CPU draws (Mesa's llvmpipe or softpipe, SwiftShader, a generic software driver):
    /// there every sample and every triangle costs the game's own cores.
    bool isSoftware() const { return software_; }

private:
    GlContext() = default;
    static bool makeContext(GlContext& context, std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool ownsWindow_ = false; ///< offscreen: the hidden window is the context's own
    bool shared_ = false;     ///< the process's offscreen context, never deleted
    bool vsync_ = false;
    bool software_ = false;
    std::string description_;
};

} // namespace platform::gl
