#pragma once

// Rings of vertices around the y axis, the common piece of spheres, capsules, cylinders and every surface
// of revolution, on the mesh assets' builder (assets/MeshBuilder.h; internal to src/assets).

#include "assets/MeshBuilder.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace slime::assets::detail {

/// The one builder of the mesh assets (assets/MeshBuilder.h), under the name the ring helpers use.
using MeshBuilder = slime::assets::MeshBuilder;

/// One ring of `longitude` + 1 vertices (the seam repeated for the uv) at height y and radius r, with
/// normals (cos * normalScale.x, normalY, sin * normalScale.z) normalised; returns the first index.
int ring(MeshBuilder& b, int longitude, float y, float radius, platform::Vector3 normalScale, float normalY, float v,
         platform::Color color = platform::Color::white());
/// Quads between two rings made by ring() with the same longitude.
void joinRings(MeshBuilder& b, int lower, int upper, int longitude);
/// A flat disc at height y facing up (facing 1) or down (-1).
void cap(MeshBuilder& b, int longitude, float y, float radius, float facing);

} // namespace slime::assets::detail
