#pragma once

// What every activity scene carries around its own content, as the stand-ins first showed it: the bar
// with the back button along the top edge ("backpanel", "backbutton"), the dimmed cover shown with the
// panel ("colliderplane"), the activity panel ("activitypanel" with activitymanager, the nine activity
// buttons and "homebutton") and the activity loading screen on its own canvas ("loadingcanvas" with
// `loading`, 3 s). The caller makes the activity's canvas and puts its own screen objects in it first, so
// the bar and the panel draw over them; `activity` is the object home hides.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "shell/activitymanager.h"
#include "shell/loading.h"

namespace slime {

/// The components the chrome made, for a scene that wants to reach them.
struct ActivityChrome {
    activitymanager* activities = nullptr;
    loading* loader = nullptr;
};

/// The activity canvas every activity scene lays its UI out on ("ActivityCanvas").
platform::Canvas& makeActivityCanvas(platform::Scene& scene);
/// Builds the back bar, the cover and the activity panel under `canvas` and the loading screen on a
/// canvas of its own, wired to `activity`. A scene with no loader at its door (the workshops, whose
/// activity panel comes at their end) passes `withLoadingScreen` false; `loader` is then null.
ActivityChrome buildActivityChrome(platform::Scene& scene, platform::Canvas& canvas, platform::GameObject& activity,
                                   bool withLoadingScreen = true);

} // namespace slime
