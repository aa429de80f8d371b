#pragma once

// Stand-ins for scenes 2 to 13 until their own builders arrive: a plain screen with the scene's title,
// the activity loading screen (`loading`, 3 s) and the activity panel, so the navigation between the
// menu, the workshops and the activities can be played end to end.
//
// Objects: "activity" (the screen, hidden by home) and the activity chrome around it (ActivityChrome.h:
// "backpanel" with "backbutton", "colliderplane", "activitypanel", "loadingcanvas"). The workshops' own loaders
// (ingameloader, MermaidInGameLoader) and ad countdown (AdLoad) are not placed here.

#include "platform/core/SceneManager.h"
#include "platform/math/Color.h"

#include <string>

namespace slime {

/// What tells one stand-in from another.
struct PlaceholderDef {
    /// The title the screen shows ("Slime Painter").
    std::string title;
    /// The screen's colour.
    platform::Color color = platform::Color::white();
};

/// A builder for a stand-in scene.
platform::SceneBuilder activityPlaceholder(PlaceholderDef def);

} // namespace slime
