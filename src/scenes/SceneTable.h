#pragma once

// The game's scene table: one builder per scene index. A builder plays the scene editor's part: it
// creates the scene's objects, names them, fills their fields and binds their buttons.

#include "platform/core/SceneManager.h"

#include <vector>

namespace slime {

/// Every scene of the game by index (0 first scene ... 13 slime toy).
std::vector<platform::SceneEntry> gameScenes();

} // namespace slime
