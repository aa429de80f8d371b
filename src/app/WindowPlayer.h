#pragma once

// The game window: an SDL2 window with an OpenGL 3.3 core context (portrait 540 x 960 unless --size,
// resizable, high-DPI aware, --fullscreen on the desktop's resolution) that runs the engine's frame loop
// at the real frame time. The App's renderer draws each frame in the engine's render phase and the
// window shows it, paced by vsync (or by sleeping to about 60 frames a second without it). The run is set
// up by App exactly as a headless scenario's is.
//
// SDL events become InputEvents: the left mouse button is the pointer (y flipped, so the origin is
// bottom-left), touches are touches with small finger IDs, Escape (and the Android back key) is Back,
// the window gaining or losing keyboard focus is Focus, and closing the window is Quit. The loop ends
// when the engine's quit is requested. Screen follows the drawable size, through resizes.

#include "app/ProgramOptions.h"
#include "platform/core/SceneManager.h"

#include <vector>

namespace slime::app {

/// Opens the window and plays until quit: 0 then, 1 when no video device or no GL 3.3 context can be had
/// (one line says so), 2 when the options cannot be honoured.
int playInWindow(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes);

} // namespace slime::app
