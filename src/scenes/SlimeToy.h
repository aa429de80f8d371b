#pragma once

// Scene 13, the slime toy: a big soft slime on a pastel table with toys hidden in it. The child squeezes
// the slime and taps a toy to pull it out (Tesk_ToySlime on "Main Camera"); a counter at the top right
// shows how many came out, and after the third the reset button at the bottom pulses until pressed. The
// slime shows the finished slime the static pair names (test.scenematerial; when none is set, the
// finished slime of test.scenenumber, or the player's mint slime), with the activity chrome of every
// activity scene.
//
// Objects (scenarios address them by these names):
//   "Main Camera"   Camera (tag "MainCamera"), MeshDeformerInput, Tesk_ToySlime
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"      the play world, hidden by home:
//     "backdrop", "table", "slime shadow", "slime stand" (scaled 3/10) holding "slime" (scaled 10, layer 8
//     so the toy ray passes through it: MeshCollider, MeshDeformer, SquishHaptics), "parent" (the toys'
//     parent), "initPos1".."initPos6" (spawn points in the slime), "confetti"
//   the toys, made at start: "Toy1".."Toy4" under "parent"
//   "countpanel" with "countText", "resetbutton" (Resetbtn; TweenAnimation, not playing at start)
//   and the activity chrome (ActivityChrome.h) on "ActivityCanvas" and "loadingcanvas".
//
// Layout and numbers are in docs/activities-toy.md.

#include "platform/core/Scene.h"

namespace slime {

/// The layer of the toy slime's own slime: outside the toy ray's layers 0 and 1.
inline constexpr int kToySlimeLayer = 8;

/// Builds scene 13.
void buildSlimeToy(platform::Scene& scene);

} // namespace slime
