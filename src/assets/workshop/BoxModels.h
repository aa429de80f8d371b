#pragma once

// The boxes of the workshop's second half: bevelled, rounded cases with lids that are objects of their
// own (so they lift off) and the pieces inside, each piece its own object on a shared mesh. Every box
// stands on y 0 centred on the y axis, its front toward -z, with a contact shadow. Parts: "body",
// "lid" (a child of the root resting on the body; its ornament is a child of the lid) and the pieces
// "gem 1".., "star 1".. or "cube 1".. (children of the root, lying in the box's open top, layer upon
// layer when there are many). The piece counts are arguments, so a scene gets the count its list needs.
// Heights with the lid on: heart and star box 0.3, unicorn box 0.48 to its horn tip, makeup kits
// 0.15 to 0.18 with their emblems, compacts 0.14, square box 0.3.
//
// - heartBox: a heart-shaped case, pink, lid with a gold heart; heart-cut gems. 0.6 across.
// - starBox: a star-shaped case, lilac, butter lid with a gold star; brilliant gems. 0.7 across.
// - unicornBox: a rounded case, lilac, pink lid with a gold spiral horn, ears and a star; stars.
// - makeupKit(i), i 0..2: a flat palette case (pearl) with a hinged lid (pink, mint, sky) opened at
//   the back, holding a grid of pans ("cube N", rounded cubes in rows of pastel and accent colours).
// - foundation(i), i 0..1: a round compact (pearl) with a domed lid (peach, pink) and a gold ring,
//   holding pans inside the circle.
// - squareBox: a square case, mint, butter lid; rounded cubes.

#include "assets/workshop/Prefab.h"

namespace slime::assets::workshop {

/// The heart box with `gems` heart-cut gems.
Prefab heartBox(int gems = 24);
/// The star box with `gems` brilliant gems.
Prefab starBox(int gems = 30);
/// The unicorn box with `stars` stars.
Prefab unicornBox(int stars = 12);
/// Makeup kit `variant` (0..2; others wrap) with `pans` pans.
Prefab makeupKit(int variant, int pans = 80);
/// Foundation compact `variant` (0..1; others wrap) with `pans` pans.
Prefab foundation(int variant, int pans = 30);
/// The square box with `cubes` cubes.
Prefab squareBox(int cubes = 36);

} // namespace slime::assets::workshop
