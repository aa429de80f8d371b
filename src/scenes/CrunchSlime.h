#pragma once

// Scene 8, the crunch slime: a slime dome full of foam beads on a wooden table. Pressing it dents the
// slime under the finger and crackles the beads the dent reaches, with a crunch sound and a light
// haptic; dragging crackles the beads along the way, and they ride back out as the slime springs back.
// A few loose beads lie on the table beside it. The slime shows the finished slime the static pair
// names (test.scenematerial; when none is set, the finished slime of test.scenenumber, or the crunch
// slime). The activity chrome is the same as every activity scene's: back bar, activity panel with
// home, and the 3 s loading screen.
//
// Objects (scenarios address them by these names):
//   "Main Camera"   Camera (tag "MainCamera"), MeshDeformerInput
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"      the play world, hidden by home:
//     "backdrop", "table", "slime shadow", "slime stand" (scaled 1/10) holding
//     "slime"       the dome (scaled 10, so its deformer dents locally): MeshFilter, MeshRenderer,
//                   MeshCollider, MeshDeformer, CrunchBeads; its child "beads" draws the beads
//     "loose bead 1".."loose bead 7"  spare beads on the table, each with a "loose bead N shadow"
//     "wall glow 1".."wall glow 6"   soft round lights on the backdrop
//   and the activity chrome (ActivityChrome.h) on "ActivityCanvas" and "loadingcanvas".
//
// Layout and numbers are in docs/crunch.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 8.
void buildCrunchSlime(platform::Scene& scene);

} // namespace slime
