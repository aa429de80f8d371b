/*
 * Draws the current state with the chosen renderer, reads the frame back and wraps it in a new
 * named texture. use() sets the renderer that capture() prefers, and a reset drops it.
 */
#include "platform/device/ScreenCapture.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

// Not owned: whoever calls use() must keep the renderer alive until it is replaced or reset.
RenderSystem* gRenderer = nullptr;
bool gOpenOffscreen = false;

} // namespace

PLATFORM_STATIC_RESET(ScreenCapture_renderer) {
    gRenderer = nullptr;
    gOpenOffscreen = false;
}

void ScreenCapture::use(RenderSystem* renderer, bool openOffscreen) {
    gRenderer = renderer;
    gOpenOffscreen = openOffscreen;
}

TexturePtr ScreenCapture::capture(const std::string& name) {
    RenderSystem* renderer = gRenderer != nullptr ? gRenderer : RenderSystem::current();
    if (renderer != nullptr && !renderer->isOpen() && gOpenOffscreen) {
        renderer->openOffscreen(); // says why in the log when it cannot
    }
    // The order matters: a failed offscreen open is caught by isOpen() before renderNow() is
    // tried.
    if (renderer == nullptr || !renderer->isOpen() || !renderer->renderNow()) {
        Log::error("ScreenCapture : nothing can draw the screen here; no picture is taken");
        return nullptr;
    }
    const TexturePtr frame = renderer->readFrame();
    if (frame == nullptr) {
        Log::error("ScreenCapture : the drawn frame cannot be read; no picture is taken");
        return nullptr;
    }
    return std::make_shared<Texture>(name, frame->width(), frame->height(), frame->pixels());
}

} // namespace platform
