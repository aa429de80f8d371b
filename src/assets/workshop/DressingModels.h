#pragma once

// The workshop's tools and furniture. Each faces -z.
//
// - needle(): the crushing needle, its tip at the origin pointing down (-y), 0.5 long: "shaft"
//   (steel), "head" (a pearly pink bead), "collar" (gold).
// - knife(): the lipstick knife, its edge down and its blade along +x from the origin (the handle
//   toward -x): "blade" (steel) and "handle" (pink, with gold "rivet 1", "rivet 2"). 0.5 long.
// - table(): the table top, 6 x 4 with its top face at y 0 (light wood) and a pastel cloth runner.
// - shelf(i), i 0..1 (left, right): a low stand on the table, a board 1.6 x 0.5 with its top at
//   kShelfTop on two legs, and a back rail, in pink or lilac; one mesh with two sub-meshes (board;
//   rail and legs) drawn by the part "board"; boxes stand on it at y kShelfTop.

#include "assets/workshop/Prefab.h"

namespace slime::assets::workshop {

/// Height of a shelf's top face, where the boxes stand.
inline constexpr float kShelfTop = 0.3f;

/// The crushing needle.
Prefab needle();
/// The lipstick knife.
Prefab knife();
/// The table top.
Prefab table();
/// Shelf `side` (0 left, 1 right; others wrap).
Prefab shelf(int side);

} // namespace slime::assets::workshop
