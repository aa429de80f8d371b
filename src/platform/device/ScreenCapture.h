#pragma once

// Capturing the screen into a texture, as a game does at the end of a frame to save what the player
// made. The capture is the frame of the scenes' current state: call it from a routine after
// `co_await WaitForEndOfFrame{}`, when the frame's changes (a hidden UI root) are all made.
//
//     co_await platform::WaitForEndOfFrame{};
//     platform::TexturePtr shot = platform::ScreenCapture::capture();   // Screen's size, bottom row first
//
// It draws the current state and reads it back, in a window and headless alike, so the picture is the
// same whether the frame was shown or not. The program hands over its renderer with use(); a headless
// run's renderer, closed until something needs a frame, is opened on SDL's offscreen driver by the first
// capture, as a scenario's screenshot opens it. Without a renderer that can draw, capture() writes one
// line and gives nothing. Main thread only; StaticReset::resetAll() forgets the renderer.

#include "platform/render/Texture.h"

#include <string>

namespace platform {

class RenderSystem;

class ScreenCapture {
public:
    /// Captures from `renderer` (nullptr: the open RenderSystem::current()); a closed one is opened
    /// offscreen on the first capture when `openOffscreen`.
    static void use(RenderSystem* renderer, bool openOffscreen);
    /// The current frame as a new opaque texture of the screen's size named `name`; nullptr with one line
    /// when nothing can draw.
    static TexturePtr capture(const std::string& name = "ScreenCapture");
};

} // namespace platform
