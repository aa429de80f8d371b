#pragma once

// Scene 11, racket slime: the chosen slime on the table and a round racket over it that the finger
// brings down and lifts. Slapped onto the slime, the slime squashes and a strand of it stretches up
// (the state "slimeanim"), with the paste sound and a haptic; a piece of slime sticks to the racket's
// face from then on, and lifting the racket away plays the racket-up sound. A bobbing arrow (the
// `jiggle` object) points at the slime while the racket is away; "Again" starts the scene over.
//
// Objects (scenarios address them by these names):
//   "Main Camera", "Key Light", "Fill Light", "Rim Light"
//   "activity"        the play world, hidden by home: "backdrop", "table", "wall glow N", "slime shadow",
//     "slime"         tag "slyme", BoxCollider, Animator (state "slimeanim"); children "slime body" (the
//                     dome in the chosen slime's material) and "slimeblend" (SkinnedMeshRenderer, the
//                     strand: blend shape 0 is the stretched slime), and at first "blendmaterial" (the
//                     piece that sticks to the racket)
//     "racket"        scaled 1/100 so the piece's -12 and -10 lie under its face: BoxCollider trigger,
//                     racketcontrols, FollowFinger (an upright plane through the slime; back up on
//                     release), tipped 16 degrees toward the camera; child "racket model"
//     "jiggle"        the bobbing arrow ("jiggle arrow")
//   "resetbutton"     "Again", bound to racketcontrols.resetbutton
//   "racket hint"     the card under the back bar
//   and the activity chrome (ActivityChrome.h).

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 11.
void buildRacketSlime(platform::Scene& scene);

} // namespace slime
