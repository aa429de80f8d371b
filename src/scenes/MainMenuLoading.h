#pragma once

// The loading screen's objects, as the menu's LoadingCanvas and the activity scenes' `loading` show them:
// a full-screen panel with the game's title, a fill bar in a frame and a row of eleven "Loading" text
// frames of which only the first shows. The caller puts the loader component on the canvas and hands it
// the parts.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <vector>

namespace slime {

/// The objects a loader's fields refer to.
struct LoadingScreenParts {
    /// "loadingpanel": the whole screen, active.
    platform::GameObject* loadingpanel = nullptr;
    /// "fillbar": a horizontally filled Image at fill 0.
    platform::GameObject* fillbar = nullptr;
    /// "loadingtext": the frames' parent.
    platform::GameObject* loadingtext = nullptr;
    /// "loadingtexts0" .. "loadingtexts10": frame 0 active, the others inactive.
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;
};

/// Builds the loading screen under `canvas` (which should draw above the scene's other screens), with
/// `textFrames` text frames (the workshop loaders step through thirteen).
LoadingScreenParts buildLoadingScreen(platform::Transform& canvas, int textFrames = 11);

} // namespace slime
