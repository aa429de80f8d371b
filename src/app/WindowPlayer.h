#pragma once

// The game window: an SDL2 window with an OpenGL 3.3 core context (portrait 540 x 960 unless --size,
// resizable, high-DPI aware, --fullscreen on the desktop's resolution) that runs the engine's frame loop
// at the real frame time. The App's renderer draws each changed frame in the engine's render phase and
// the window shows it, paced by vsync where the swap really waits for it, and otherwise by sleeping to
// about 60 frames a second. The run is set up by App exactly as a headless scenario's is.
//
// SDL events become InputEvents: the left mouse button is the pointer (y flipped, so the origin is
// bottom-left), touches are touches with small finger IDs, Escape (and the Android back key) is Back,
// the window gaining or losing keyboard focus is Focus, and closing the window is Quit. The loop ends
// when the engine's quit is requested. Screen follows the drawable size, through resizes.
//
// Idle frames: the game ticks about 60 times a second all the time, so every clock, routine and tween
// keeps its timing, but a frame that would look like the last one drawn is neither drawn nor swapped
// (RenderSystem decides, from everything the renderer reads). Between still frames the loop sleeps,
// looking for events every few milliseconds, so a press is answered at once; an exposed or resized window
// is drawn again. A still menu costs a few per cent of a core instead of a software renderer's whole.
//
// The window locks its data folder (DataFolderLock); a second window on the same folder says so in one
// line and exits with kExitDataFolderInUse. Headless runs neither lock nor look.

#include "app/ProgramOptions.h"
#include "platform/core/SceneManager.h"

#include <vector>

namespace slime::app {

/// The exit code of a window whose data folder another window holds.
inline constexpr int kExitDataFolderInUse = 3;

/// Opens the window and plays until quit: 0 then, 1 when no video device or no GL 3.3 context can be had,
/// 2 when the options cannot be honoured (the window size among them), kExitDataFolderInUse when another
/// window plays on the same data folder; one line on stderr says which.
int playInWindow(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes);

} // namespace slime::app
