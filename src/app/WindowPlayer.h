#pragma once

// The game window: for now a plain SDL2 window that runs the engine's frame loop at the real frame
// time and clears to the game's soft background colour each frame (the renderer arrives later). The
// run is set up by App exactly as a headless scenario's is.
//
// SDL events become InputEvents: the left mouse button is the pointer (y flipped, so the origin is
// bottom-left), touches are touches with small finger IDs, Escape (and the Android back key) is Back,
// the window gaining or losing keyboard focus is Focus, and closing the window is Quit. The loop ends
// when the engine's quit is requested. Screen follows the drawable size, through resizes.

#include "app/ProgramOptions.h"
#include "platform/core/SceneManager.h"

#include <vector>

namespace slime::app {

/// Opens the window and plays until quit: 0 then, 1 when no video device can be opened (one line
/// says so), 2 when the options cannot be honoured.
int playInWindow(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes);

} // namespace slime::app
