#pragma once

// The pour items of the workshop's first half and the lipsticks, all surfaces of revolution. Every
// model stands on y 0 centred on the y axis, faces -z (the side a camera looking along +z sees; the
// glass highlights sit there) and carries a contact shadow. Parts:
//
// - nailPolish(i), i 0..2 (pink, gold, lilac polish): "body" (glass), "polish" (the coloured liquid
//   seen through it), "shine", "cap" (the tall cap, a separate object on the neck) with "brush" under
//   it (stem and polish-tipped bristles, reaching into the bottle). About 0.48 tall with the cap.
// - mascara(): "body" (tube), "cap" (grip) with "wand" and its "bristles" under it. 0.42 tall.
// - sprayBottle(): "body" (glass), "liquid", "shine", "collar", "head" (pump) with "nozzle". 0.42 tall.
// - faceWash(i), i 0..2 (mint, sky, peach): "body" (an oval squeeze bottle), "label", "cap" (flip
//   cap, separate) with "flip" (its lid, hinged at the back). 0.40 tall.
// - lipstick(i), i 0..1 (red, coral): "body" (case), "base" (gold twist ring), "bullet" (the coloured
//   stick with its slanted tip, a separate object so it can rise and be cut), "cap" (separate). 0.36
//   tall with the cap on.

#include "assets/workshop/Prefab.h"

namespace slime::assets::workshop {

/// Nail-polish bottle `variant` (0..2; others wrap).
Prefab nailPolish(int variant);
/// The mascara.
Prefab mascara();
/// The spray bottle.
Prefab sprayBottle();
/// Face-wash bottle `variant` (0..2; others wrap).
Prefab faceWash(int variant);
/// Lipstick `variant` (0..1; others wrap).
Prefab lipstick(int variant);

} // namespace slime::assets::workshop
