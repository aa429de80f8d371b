/*
 * Owns the GL backend and decides when a frame is drawn. Opening, for a window or offscreen, makes
 * a context, builds the backend on it and registers this object as the current renderer; without a
 * backend, drawing and reading calls do nothing or return empty results. In window mode render()
 * draws each frame unless the scene's signature shows nothing changed, while offscreen frames are
 * drawn only through renderNow() or a screenshot. Frames read back become textures, which can be
 * written as PNG files.
 */
#include "platform/render/RenderSystem.h"

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/gl/GlContext.h"
#include "platform/render/gl/GlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

// Holds the single open renderer, returned by reference so that adopt() can set it and the
// destructor can clear it.
RenderSystem*& openRenderer() {
    static RenderSystem* renderer = nullptr;
    return renderer;
}

// How many drawn frames a text image may go unused before the text cache lets go of it.
constexpr int kTextMaxAge = 300;

} // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}

RenderSystem::~RenderSystem() {
    // A renderer that never opened must not unregister the one that did.
    if (openRenderer() == this) {
        openRenderer() = nullptr;
    }
}

RenderSystem* RenderSystem::current() {
    return openRenderer();
}

SDL_Window* RenderSystem::createWindow(const char* title, int width, int height, std::uint32_t flags) {
    flags |= SDL_WINDOW_OPENGL;
    // The back buffer is plain: the renderer multisamples the scene in a framebuffer of its own.
    gl::GlContext::requestAttributes();
    // SDL applies GL attributes when the window is created, so they have to be requested before
    // this call.
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
}

// The shared end of both open calls. A null context carries its reason in error; otherwise
// create() may put its own reason in why. Registration happens only on success.
bool RenderSystem::adopt(std::unique_ptr<gl::GlContext> context, const std::string& error) {
    std::string why = error;
    if (context != nullptr) {
        backend_ = gl::GlRenderer::create(std::move(context), why);
    }
    if (backend_ == nullptr) {
        failure_ = why;
        Log::info("rendering is not available (" + failure_ + "): nothing is drawn and no screenshot is written");
        return false;
    }
    failure_.clear();
    // Passes on a sample count that was set before there was a backend.
    backend_->setSamples(samples_);
    assert(openRenderer() == nullptr && "one open renderer at a time");
    openRenderer() = this;
    return true;
}

bool RenderSystem::openWindow(SDL_Window* window, bool vsync) {
    if (backend_ != nullptr) {
        return true;
    }
    std::string error;
    auto context = gl::GlContext::createForWindow(window, vsync, error);
    // Only a window makes render() draw; after openOffscreen() this stays as it was and render()
    // returns early.
    everyFrame_ = true;
    skipStill_ = true;
    return adopt(std::move(context), error);
}

bool RenderSystem::openOffscreen(std::string_view videoDriver) {
    if (backend_ != nullptr) {
        return true;
    }
    // A failed attempt leaves its reason here, so later calls return at once without trying again
    // or repeating the log line.
    if (!failure_.empty()) {
        return false; // said so once already
    }
    // SDL_VIDEODRIVER still chooses when set, so a run can be sent to another driver (or none) on purpose.
    std::string driver(videoDriver);
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); driver.empty() && chosen != nullptr) {
        driver = chosen;
    }
    std::string error;
    auto context = gl::GlContext::createOffscreen(driver, error);
    return adopt(std::move(context), error);
}

std::string RenderSystem::description() const {
    return backend_ != nullptr ? backend_->context().description() : std::string();
}

bool RenderSystem::hasVsync() const {
    return backend_ != nullptr && backend_->context().hasVsync();
}

void RenderSystem::setSamples(int samples) {
    samples_ = samples;
    redraw_ = true;
    if (backend_ != nullptr) {
        backend_->setSamples(samples);
    }
}

void RenderSystem::setSkipStillFrames(bool skip) {
    skipStill_ = skip;
    redraw_ = true;
}

// Call at most once per frame, as it updates its own state. A change draws that frame and the one
// after it: if the signature changes at frame 10, frames 10 and 11 are drawn and frame 12 is the
// first to count as still.
bool RenderSystem::isStill() {
    const std::uint64_t now = signature_.compute(engine_, Screen::width(), Screen::height());
    if (now != drawnSignature_ || redraw_) {
        drawnSignature_ = now;
        redraw_ = false;
        settling_ = true;
        return false;
    }
    if (settling_) {
        settling_ = false;
        return false;
    }
    return true;
}

void RenderSystem::render() {
    drewThisFrame_ = false;
    // isStill() comes last because it consumes the redraw request; asking when nothing could be
    // drawn would lose it.
    if (!everyFrame_ || backend_ == nullptr || (skipStill_ && isStill())) {
        return;
    }
    drewThisFrame_ = renderNow();
    if (!drewThisFrame_) {
        // isStill() has already stored the signature and cleared the flag, so without this the
        // undrawn change would be taken as shown.
        redraw_ = true; // a minimised window: draw as soon as there are pixels again
    }
}

bool RenderSystem::renderNow() {
    if (backend_ == nullptr) {
        return false;
    }
    const bool drawn = backend_->drawFrame(engine_, Screen::width(), Screen::height());
    TextRenderer& text = TextRenderer::shared();
    text.endFrame();
    // Trims only when the frame count is a multiple of 60, which spares most frames a walk through
    // the text cache.
    if (backend_->stats().frames % 60 == 0) {
        text.trim(kTextMaxAge);
    }
    return drawn;
}

void RenderSystem::present() {
    if (backend_ != nullptr) {
        backend_->present();
    }
}

void RenderSystem::waitForGpu() {
    if (backend_ != nullptr) {
        backend_->finish();
    }
}

TexturePtr RenderSystem::readFrame() const {
    if (backend_ == nullptr) {
        return nullptr;
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = backend_->readFrame(width, height);
    if (width == 0 || height == 0) {
        return nullptr;
    }
    // The screen is opaque whatever alpha the clear colours and blending left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return std::make_shared<Texture>("frame", width, height, std::move(pixels));
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file) {
    // Draws a fresh frame directly, so a screenshot works offscreen and is not held back by the
    // still-frame check. It is not presented.
    if (!renderNow()) {
        return false;
    }
    const TexturePtr frame = readFrame();
    return frame != nullptr && writePng(*frame, file);
}

RenderStats RenderSystem::stats() const {
    if (backend_ == nullptr) {
        return {};
    }
    const gl::GlFrameStats s = backend_->stats();
    // These values fill the result by position, so their order has to follow the fields of
    // RenderStats.
    return {s.frames,         s.drawCalls,   s.meshUploads.bufferWrites, s.meshUploads.fullWrites, s.meshUploads.bytes,
            s.textureUploads, s.cachedMeshes};
}

bool writePng(const Texture& image, const std::filesystem::path& file) {
    std::error_code failed;
    if (file.has_parent_path()) {
        // The error code form does not throw. The code is not checked here, because a missing
        // folder makes the save below fail and that is logged.
        std::filesystem::create_directories(file.parent_path(), failed);
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on any byte order, so rows can be copied
    // without conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::error("screenshot " + file.string() + " cannot be made: " + SDL_GetError());
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    SDL_LockSurface(surface);
    // Copies row by row, since the surface's pitch may be wider than the image's own row. For a
    // height of 4, surface row 0 takes texture row 3.
    for (int y = 0; y < image.height(); ++y) {
        // Image files start with the top row; textures with the bottom one.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    &image.pixels()[static_cast<std::size_t>(image.height() - 1 - y) * rowBytes], rowBytes);
    }
    SDL_UnlockSurface(surface);
    const int written = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is checked, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (written != 0) {
        Log::error("screenshot " + file.string() + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace platform
