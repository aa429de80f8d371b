#pragma once

// The pieces that the workshop's boxes hold and the player taps onto the slime: faceted gems
// (brilliant and heart cut), five-pointed stars with thickness and rounded cubes. A frame holds a few
// hundred of them, so each shape is one shared mesh of at most a few hundred triangles and a piece is
// one object: pieces lie flat, top face up (+y), centred on the origin in x and z with their bottom
// at y 0; sizes are the kPiece... constants.

#include "assets/workshop/Prefab.h"

#include <string_view>

namespace slime::assets::workshop {

/// How a gem is cut.
enum class GemCut { Brilliant, Heart };

/// Across the girdle of a gem, the tips of a star, the side of a cube.
inline constexpr float kPieceSize = 0.12f;

/// The shared gem mesh: flat facets (a table, crown and pavilion) so its highlight jumps from facet to
/// facet; the girdle lies at y 0.45 x kPieceSize, the culet at y 0.
platform::MeshPtr gemMesh(GemCut cut);
/// The shared star mesh: a puffy five-pointed star, one tip toward +z, kPieceSize x 0.35 thick.
platform::MeshPtr starMesh();
/// The shared rounded-cube mesh, kPieceSize on a side.
platform::MeshPtr cubeMesh();

/// One gem: a single part "body" with the gem's material.
Prefab gem(GemCut cut, std::string_view material);
/// One star: a single part "body".
Prefab star(std::string_view material);
/// One rounded cube: a single part "body".
Prefab cube(std::string_view material);

} // namespace slime::assets::workshop
