#pragma once

// Scene 2, the unicorn makeup-slime workshop. The 3D world comes from buildUnicornWorkshopLayout
// (workshop/UnicornWorkshopLayout.h); this builder adds what the child touches on the screen and wires
// the behaviours:
//
//   - "WorkshopCanvas": the back bar ("backpanel" with "backbutton"), the cover and the activity panel
//     ("activitypanel", the controller's `Panel`), which the end of the workshop shows; and the ad
//     countdown panel "AdPanel" (AdLoad, its own countdown panel, so each countdown hides it and the
//     next show starts a new one);
//   - "loadingcanvas": the in-scene loading panel between the halves ("loadingpanel" with
//     ingameloader and its thirteen text frames), hidden until the first half ends;
//   - the controller `test` on the main camera, with every field filled, and the camera's
//     MeshDeformerInput for the final stage (disabled);
//   - the eight drag tools on their tool objects (disabled until their item's wait is over) and the
//     knife's `cutter` on the object that carries the knife's trigger.
//
// The scene has no loading screen at its door: the workshop starts at once. Numbers and decisions are
// in docs/workshop.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 2.
void buildUnicornWorkshop(platform::Scene& scene);

} // namespace slime
