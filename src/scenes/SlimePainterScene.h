#pragma once

// Scene 5, the slime painter: the chosen slime on a wooden table to paint with a finger. A row of big
// colour swatches along the bottom picks the paint; the hand at the top squishes the slime instead
// (the paint stays on it as it dents); clear-all wipes the paint off. The slime shows the finished
// slime the static pair names (test.scenematerial; when none is set, the finished slime of
// test.scenenumber, or the player's mint slime), drawn through a copy of its material whose own
// colour moved into the mesh's vertex colours, so paint shows as itself. The activity chrome is the
// same as every activity scene's: back bar, activity panel with home, and the 3 s loading screen.
//
// Objects (scenarios address them by these names):
//   "Main Camera"   Camera (tag "MainCamera"), SlimePaintInput, MeshDeformerInput (one enabled at a time)
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"      the play world, hidden by home: "backdrop", "wall glow 1".."6", "table",
//     "slime shadow", "slime stand" (scaled 1/10) holding "slime" (scaled 10): MeshFilter, MeshRenderer,
//     MeshCollider, MeshDeformer, SquishHaptics, SlimePainter;
//     "paint pot 1".."3" with their "paint pot N paint" and shadows: dressing
//   "ActivityCanvas"
//     "paintsafearea" / "palette"    the tray with SlimePaintPalette and the swatches
//       "swatchpink", "swatchblue", "swatchyellow", "swatchgreen", "swatchpurple" (each with "... paint")
//     "paintsafearea" / "handtool" (with "handtool face"), "clearall"
//   and the activity chrome (ActivityChrome.h) on "ActivityCanvas" and "loadingcanvas".
//
// Layout, numbers and the painting rules are in docs/painter.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 5.
void buildSlimePainter(platform::Scene& scene);

} // namespace slime
