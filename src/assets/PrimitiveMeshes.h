#pragma once

// The primitive meshes the scenes build their props from, made in code: box, UV sphere, capsule and
// cylinder, each centred on the origin with smooth normals (hard edges on the box and the flat caps),
// uv, white vertex colours and front faces outward. Sizes match the usual engine primitives: the box
// is 1 x 1 x 1, the sphere 1 across, the capsule and the cylinder 1 across and 2 tall along y.
// Every call makes a new mesh the caller owns; share it by handing the pointer to several filters.

#include "platform/render/MeshFilter.h"

#include <string>

namespace slime::assets {

/// A 1 x 1 x 1 box: 24 vertices (4 per face, so each face keeps its own normal), 12 triangles.
platform::MeshPtr makeBox();
/// A sphere of diameter 1 with `longitude` segments around y (at least 3) and `latitude` bands from
/// pole to pole (at least 2).
platform::MeshPtr makeSphere(int longitude = 24, int latitude = 16);
/// A capsule 2 tall and 1 across: a cylinder from y -0.5 to 0.5 between two half spheres, `longitude`
/// segments around y (at least 3) and `capBands` bands per half sphere (at least 1).
platform::MeshPtr makeCapsule(int longitude = 24, int capBands = 8);
/// A cylinder 2 tall (y -1 to 1) and 1 across with flat caps and `longitude` segments (at least 3).
platform::MeshPtr makeCylinder(int longitude = 24);

/// Adds a blend shape that pulls every vertex toward the y axis by `amount` of its distance from it at
/// full weight (0.5 halves the width): the squeeze of a tube. Normals are left as they are. Returns
/// the new shape's index.
int addSqueezeBlendShape(platform::Mesh& mesh, std::string name, float amount);

} // namespace slime::assets
