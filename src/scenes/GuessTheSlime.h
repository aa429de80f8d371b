#pragma once

// Scene 12, guess the slime: four slime domes on a table in a two-by-two square, each hidden under a
// shell of crunchy loose pieces (all coloured alike, by the chosen slime's number), and behind them a
// little dish showing the slime to find. Holding a finger on a shell crunches it open
// (GuessCrunchSlime_Tesk); a right guess throws confetti and opens the activity panel, a second wrong
// one shows "Try again". The activity chrome is the same as every activity scene's.
//
// Objects (scenarios address them by these names):
//   "Main Camera"     Camera (tag "MainCamera"), Tesk_MeshDeformerInput; children "slime sound", "crunch sound"
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"        the play world, hidden by home:
//     "GuessCrunchSlime" the controller
//     "backdrop", "table", "wall glow 1".."wall glow 4"
//     "slime1".."slime4"  the domes (scaled 10 under "slimeN stand"): MeshRenderer, MeshCollider,
//                         Tesk_MeshDeformer; "slimeN shadow" under each
//     "cover1".."cover4"  the shells over them; their pieces are all named "PartNFractures" (the name the
//                         controller reads), tagged "Pop", with a BoxCollider
//     "hint1".."hint4"    the dish with the slime to find, for slime numbers 1..4 (one shown)
//     "confetti"          ParticleSystem, played on a right guess
//   on "ActivityCanvas": "hinttext" ("Find this slime!"), "retrybtn" (hidden; bound to retrybutton), then the
//   activity chrome (ActivityChrome.h) and "loadingcanvas".
//
// Layout and decisions are in docs/guess.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 12.
void buildGuessTheSlime(platform::Scene& scene);

} // namespace slime
