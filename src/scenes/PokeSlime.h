#pragma once

// Scene 9, poke the slime: the chosen slime on the table, and four cartoon hands waiting above the
// screen that come down one poke at a time; each jabs the slime with one more finger than the last
// (the fourth presses with the whole hand and ends in confetti). The slime squashes under each poke.
// After the fourth poke the scene starts over.
//
// Objects (scenarios address them by these names):
//   "Main Camera"     Camera (tag "MainCamera"), "Key Light", "Fill Light", "Rim Light"
//   "animatorcontrols" the controller, its `slime` field on "slime"
//   "activity"        the play world, hidden by home: "backdrop", "table", "wall glow N", "slime shadow",
//     "slime"         tag "slyme", BoxCollider (the one poked), Animator with the states "hand1".."hand4",
//                     ConfettiBurst, PokeDent; its children:
//       "slime body"  squashed by the states, holding "slime dome stand" (scaled 1/10) and in it
//                     "slime dome" (scaled 10): the dome in the chosen slime's material, MeshDeformer
//       "hand1".."hand4"  the hands, each moved in by its own state
//       "confetti"    the burst the fourth hand ends with
//   "poke hint"       the card under the back bar ("Poke the slime!")
//   and the activity chrome (ActivityChrome.h).

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 9.
void buildPokeSlime(platform::Scene& scene);

} // namespace slime
