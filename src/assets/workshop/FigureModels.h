#pragma once

// The workshop's figures, built from a few smooth primitives (ellipsoids, capsules, lathe cones,
// extruded outlines) with friendly faces. Each stands or floats as its function says and faces -z.
//
// - unicorn(): standing on y 0, about 1.26 tall to the horn tip and 1.2 long: "body", "neck", "head",
//   "snout", four legs "leg fl".."leg br" with hooves, "horn" (gold spiral), "ear left"/"ear right",
//   "mane 1".., "forelock left"/"forelock right", "tail 1".., "eye left"/"eye right" with their shines, "cheek ...",
//   "smile"; a shadow.
// - mermaidTail(): standing on its fin, 0.8 tall: "tail" (tapered, oval), "band" of "pearl N", "fin" (its "lobe
// left"/"lobe right").
// - butterfly(): centred on the origin, wings spread in the xy plane (about 0.6 across): "body",
//   "head", "wing left"/"wing right" (upper), "hindwing left"/"hindwing right", spots, antennae.
// - hand(): the tutorial hand, its index fingertip at the origin pointing down (-y): "palm", "finger",
//   curled "knuckle 1".."knuckle 3", "thumb", "cuff".

#include "assets/workshop/Prefab.h"

namespace slime::assets::workshop {

/// The peeking unicorn.
Prefab unicorn();
/// The mermaid tail of the rainbow workshop.
Prefab mermaidTail();
/// The butterfly of the butterfly workshop.
Prefab butterfly();
/// The tutorial hand.
Prefab hand();

} // namespace slime::assets::workshop
