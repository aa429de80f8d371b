/*
 * Creates OpenGL contexts through SDL and describes the driver behind them. Both factories rely on
 * makeContext, which creates the context, makes it current, checks its version and records the
 * description. The window path gives each caller a context that its destructor deletes; the
 * offscreen path moves the first context into a process-wide record and returns light objects that
 * borrow it, which is why the destructor skips them. requestAttributes must run before a window is
 * created: createOffscreen calls it itself, while createForWindow leaves it to the caller.
 */
#include "platform/render/gl/GlContext.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string_view>

namespace platform::gl {
void GlContext::requestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

namespace {

// The process's offscreen display, made by the first offscreen GlContext and never torn down.
struct Offscreen {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    std::string description;
};

// Returns a reference to the pointer so createOffscreen can fill or drop the record as well as
// read it; null means no display is kept.
Offscreen*& kept() {
    static Offscreen* offscreen = nullptr;
    return offscreen;
}

bool drawsInSoftware(std::string_view description) {
    // A case-sensitive substring match, so a description such as "OpenGL 4.5 on llvmpipe" counts
    // as software.
    for (const std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "GDI Generic"}) {
        if (description.find(name) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

std::unique_ptr<GlContext> GlContext::createOffscreen(std::string_view videoDriver, std::string& error) {
    const std::string driver = videoDriver.empty() ? "offscreen" : std::string(videoDriver);
    if (kept() != nullptr && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        kept() = nullptr; // SDL was shut down under it, window and context with it
    }
    if (kept() == nullptr) {
        bool startedVideo = false;
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            // The caller's choice wins over the environment, and only for this start of SDL's video.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
            const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
            // The hint is read while video starts, so it can be reset at once, before the result
            // is checked and on both outcomes.
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
            if (started != 0) {
                error = "SDL's " + driver + " video driver does not start: " + SDL_GetError();
                return nullptr;
            }
            startedVideo = true;
        }
        std::unique_ptr<GlContext> made(new GlContext());
        requestAttributes();
        // The window only carries the context: drawing goes to the renderer's own framebuffer.
        made->window_ = SDL_CreateWindow("slime offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made->window_ == nullptr) {
            error = std::string("no window for a GL context: ") + SDL_GetError();
        } else if (makeContext(*made, error)) {
            const char* current = SDL_GetCurrentVideoDriver();
            kept() =
                new Offscreen{made->window_, made->context_, current != nullptr ? current : driver, made->description_};
            // The record holds the pair now; clearing them here keeps made's destructor from
            // deleting the context just kept.
            made->window_ = nullptr;
            made->context_ = nullptr;
        }
        if (kept() == nullptr) {
            // The context has to go while SDL's video still runs, so made is destroyed first;
            // video is stopped only if this call started it.
            made.reset();
            if (startedVideo) {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
            return nullptr;
        }
    }
    Offscreen& offscreen = *kept();
    // Compares with the driver SDL reported, so this also catches video that something else
    // started earlier: with x11 running, a request for "offscreen" ends here.
    if (offscreen.driver != driver) {
        error = "SDL's video already runs the " + offscreen.driver + " driver, so " + driver + " cannot start";
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(offscreen.window, offscreen.context) != 0) {
        error = std::string("the offscreen GL context cannot be made current: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlContext> context(new GlContext());
    context->window_ = offscreen.window;
    // Owning the window is what makes drawsToWindow() false and swap() do nothing; shared_ stops
    // the destructor before it would destroy that window. context_ stays null, as the record holds
    // the context.
    context->ownsWindow_ = true;
    context->shared_ = true;
    context->description_ = offscreen.description;
    context->software_ = drawsInSoftware(offscreen.description);
    return context;
}

std::unique_ptr<GlContext> GlContext::createForWindow(SDL_Window* window, bool vsync, std::string& error) {
    std::unique_ptr<GlContext> context(new GlContext());
    context->window_ = window;
    if (!makeContext(*context, error)) {
        // The destructor deletes a half-made context but leaves the window, which stays the
        // caller's.
        return nullptr;
    }
    // Adaptive vsync first (a late frame tears instead of halving the rate), then plain vsync.
    context->vsync_ = vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    return context;
}

bool GlContext::makeContext(GlContext& context, std::string& error) {
    context.context_ = SDL_GL_CreateContext(context.window_);
    if (context.context_ == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(context.window_, context.context_) != 0) {
        error = std::string("the OpenGL context cannot be made current: ") + SDL_GetError();
        return false;
    }
    // epoxy reports major times ten plus minor, so 3.3 is 33 and 4.5 is 45; it asks the current
    // context, hence the check comes after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
                " is too old (3.3 is needed)";
        return false;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    context.description_ =
        std::string("OpenGL ") + (version != nullptr ? version : "?") + " on " + (renderer != nullptr ? renderer : "?");
    context.software_ = drawsInSoftware(context.description_);
    return true;
}

GlContext::~GlContext() {
    if (shared_) {
        return; // the process's offscreen context stays for the next renderer
    }
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (ownsWindow_ && window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

void GlContext::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlContext::swap() {
    if (!ownsWindow_) {
        SDL_GL_SwapWindow(window_);
    }
}

} // namespace platform::gl
