#pragma once

// The guess game's covered slimes: where the loose pieces of a shell lie on a slime dome so that the
// slime inside is hidden, and the hint dish that shows which slime to find. Everything is in the dome's
// own units (SlimeDomeDef: radius 0.5, height 0.28 by default), standing on y = 0.
//
//     for (const assets::CoverPiece& p : assets::coverPieces(dome)) { ... piece at p.position, p.euler ... }
//
// The pieces are makeSlimePiece(p.seed, p.size) blobs, laid in rings from the rim to the top, each tipped
// to follow the dome's surface and turned around it, overlapping their neighbours a little.

#include "assets/SlimeDome.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace slime::assets {

/// One piece of a shell: the base of the piece's blob and its turn (Euler degrees).
struct CoverPiece {
    platform::Vector3 position;
    platform::Vector3 euler;
    float size = 0.16f;
    std::uint32_t seed = 0;
};

/// The pieces that cover `dome`: 30 of them, rim first, top last. The seeds repeat over
/// `shapes` piece shapes, so a scene can share that many meshes among all its pieces.
std::vector<CoverPiece> coverPieces(const SlimeDomeDef& dome = {}, int shapes = 6);

} // namespace slime::assets
