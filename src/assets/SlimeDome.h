#pragma once

// The slime blob the soft-body scenes press: a soft dome lying on the table, made in code.
//
// The top is one square grid of (resolution + 1)^2 vertices folded onto a disc (a concentric
// square-to-disc map: square rings become circles, so no pole and no pinched corner) and lifted onto a rounded profile
// whose radial steps are even along the surface, not along the table. Neighbouring vertices are therefore about equally
// far apart everywhere, and a dent pressed anywhere is as smooth as one pressed in the middle. The profile rises
// steeply from the rim (a rounded, bulging edge) to a broad, gently curved top; the outline wobbles a little around the
// circle so the blob looks poured rather than turned.
//
// The bottom is a flat fan at y = 0 over the same rim positions (own vertices, facing down), so the
// rim stays closed however the top is pushed: vertices at one position move alike under the deformer.
//
// At the default resolution (128) the mesh has 17 154 vertices: 16 641 on top, 513 underneath.
// Normals are smooth (area-weighted), uv is the grid's square (0..1 across x and z), colours white,
// front faces outward. Every call makes a new mesh the caller owns.

#include "platform/render/MeshFilter.h"

namespace slime::assets {

/// The shape of a slime dome; the defaults are the activities' slime.
struct SlimeDomeDef {
    /// Mean radius of the outline on the table.
    float radius = 0.5f;
    /// Height of the top above the table.
    float height = 0.28f;
    /// Grid cells along each side of the top (at least 2); vertices grow with its square.
    int resolution = 128;
    /// Relative depth of the outline's wobble (0 gives a circle); kept small so the rim stays convex.
    float wobble = 0.035f;
    /// Flatness of the top: 2 gives a half ellipsoid, larger values a flatter top with a rounder edge.
    float flatness = 2.6f;
};

/// Vertices a dome of this resolution has: (resolution + 1)^2 on top, 4 * resolution + 1 underneath.
int slimeDomeVertexCount(int resolution);

/// A dome as described above, centred on the origin with its bottom at y = 0, named "SlimeDome".
platform::MeshPtr makeSlimeDome(const SlimeDomeDef& def = {});

} // namespace slime::assets
