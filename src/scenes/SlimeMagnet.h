#pragma once

// Scene 10, the slime magnet: the chosen slime on the table and a big "Magnet" button. Switched on, a
// red horseshoe magnet hangs over the slime and follows the finger; the jelly rises toward its poles
// in a soft peak that follows the magnet, with the poking sound and light haptics while the finger
// moves. The "Off" button takes the magnet away again.
//
// Objects (scenarios address them by these names):
//   "Main Camera", "Key Light", "Fill Light", "Rim Light"
//   "magnetcontrols"  the controller: `magnetobj` "magnet", `magnetenable` and `magnetdisable` the buttons
//   "activity"        the play world, hidden by home: "backdrop", "table", "wall glow N", "slime shadow",
//     "slime stand" (scaled 1/10) holding "slime" (the dome scaled 10: MeshRenderer, MeshCollider,
//     MeshDeformer), and
//     "magnet"        hidden until switched on: FollowFinger (a plane above the slime), MagnetPull;
//                     children "magnet model" and "magnet shadow" (kept on the table)
//   "magnetenable"    button "Magnet" (bound to magnetenabler), "magnetdisable" button "Off" (hidden
//                     at first, bound to magnetdisabler), both on the activity canvas above the banner
//   "magnet hint"     the card under the back bar
//   and the activity chrome (ActivityChrome.h).

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 10.
void buildSlimeMagnet(platform::Scene& scene);

} // namespace slime
