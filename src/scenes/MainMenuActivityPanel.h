#pragma once

// The activity panel, as the main menu shows it after a play button and every stand-in scene shows it
// after its back button: a full-screen panel with the nine activity buttons in three rows and the home
// button below them. The panel carries the scene's activitymanager, and every button is bound to it; the
// caller fills the manager's references for its scene. The panel starts hidden.
//
// Names: each button is named after the handler it calls (slimepainter ... Slimetoy, homebutton).

#include "platform/core/Transform.h"
#include "shell/activitymanager.h"

namespace slime {

/// Builds "activitypanel" (inactive) under `canvas` with its buttons bound to the returned manager, which
/// sits on the panel.
activitymanager& buildActivityPanel(platform::Transform& canvas);

} // namespace slime
