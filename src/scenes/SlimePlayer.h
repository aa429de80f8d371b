#pragma once

// Scene 7, the slime player: one soft slime dome on a warm wooden table to press, squish and drag, with
// a few pop toys beside it that spin and bob when touched and wobble like jelly as they move. The slime
// shows the finished slime the static pair names (test.scenematerial; when none is set, the finished
// slime of test.scenenumber, or the player's mint slime). The activity chrome is the same as every
// activity scene's: back bar, activity panel with home, and the 3 s loading screen.
//
// Objects (scenarios address them by these names):
//   "Main Camera"   Camera (tag "MainCamera"), MeshDeformerInput, Tesk_MultiTouch (multi-touch mode)
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"      the play world, hidden by home:
//     "backdrop", "table", "slime shadow", "slime stand" (scaled 1/10) holding
//     "slime"       the dome (scaled 10, so its deformer dents locally): MeshFilter, MeshRenderer, MeshCollider,
//     MeshDeformer, SquishHaptics "Pop1".."Pop4" tagged "Pop": sphere collider, jellymaker; each with a "PopN shadow"
//     on the table "tub", "tub slime" (MeshCollider, MeshDeformer), "tub shadow": a rainbow slime in an open tub "wall
//     glow 1".."wall glow 6"  soft round lights on the backdrop
//   and the activity chrome (ActivityChrome.h) on "ActivityCanvas" and "loadingcanvas".
//
// Layout and numbers are in docs/scenes.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 7.
void buildSlimePlayer(platform::Scene& scene);

} // namespace slime
