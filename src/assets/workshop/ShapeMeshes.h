#pragma once

// The shape makers the workshop's models are built from, on top of PrimitiveMeshes:
//
// - a lathe: a profile curve (radius, height) turned around the y axis, for bottles, caps, lipsticks,
//   tubes and compacts; an optional oval cross-section and spiral ridges (the unicorn's horn);
// - a rounded box: a box whose edges and corners are quarter cylinders and sphere octants;
// - an extrusion: a flat outline in the xz plane lifted to a height, with rounded top and bottom edges,
//   for hearts, stars, wings, fins and blades;
// - a torus arc, for smiles and handles, and a soft contact-shadow disc.
//
// Every shape is closed (each edge shared by two triangles of opposite direction once positions are
// welded) with its front faces outward, and sits where its maker says, so models place parts by the
// numbers documented here. `add...` functions write into a MeshBuilder (so several shapes can share
// one mesh, or one sub-mesh each); `make...` functions return a mesh of their own.

#include "assets/MeshBuilder.h"
#include "platform/math/Vector2.h"

#include <span>
#include <string>

namespace slime::assets::workshop {

/// One point of a lathe profile: its distance from the y axis and its height. A crease gives the
/// surface a hard edge there (separate normals above and below).
struct ProfilePoint {
    float radius = 0.0f;
    float y = 0.0f;
    bool crease = false;
};

/// How a profile is turned.
struct LatheDef {
    int segments = 24;   ///< around the axis, at least 3
    float scaleX = 1.0f; ///< an oval cross-section: x and z radii are the profile radius times these
    float scaleZ = 1.0f;
    int ridges = 0;          ///< spiral ridges around the surface (0: a smooth surface of revolution)
    float ridgeDepth = 0.0f; ///< fraction of the radius a ridge stands out
    float ridgeTurns = 0.0f; ///< turns each ridge makes from the first profile point to the last
};

/// Turns `profile` around y. A profile that starts and ends on the axis (radius 0) gives a closed
/// solid; points run from the bottom to the top, so the surface's outside is on the profile's right.
void addLathe(MeshBuilder& b, std::span<const ProfilePoint> profile, const LatheDef& def = {});
/// addLathe into a mesh of its own.
platform::MeshPtr makeLathe(std::string name, std::span<const ProfilePoint> profile, const LatheDef& def = {});

/// A box of `size` centred on the origin whose edges are rounded with `radius` (at most half the
/// smallest side) in `bevelSegments` steps (at least 1); a flat face is one quad.
void addRoundedBox(MeshBuilder& b, platform::Vector3 size, float radius, int bevelSegments);
/// addRoundedBox into a mesh of its own.
platform::MeshPtr makeRoundedBox(std::string name, platform::Vector3 size, float radius, int bevelSegments);

/// How an outline is lifted.
struct ExtrusionDef {
    float height = 0.1f;      ///< from y 0 to y height
    float bevel = 0.02f;      ///< radius of the rounded top and bottom edges (0: sharp), below height / 2
    int bevelSegments = 2;    ///< steps per rounded edge
    float creaseDegrees = 40; ///< outline corners turning more than this keep a hard edge
};

/// Lifts a closed outline (points in the xz plane, x then z, either direction, no repeat of the first
/// point) into a solid. The outline must be star-shaped around its centroid (hearts, stars, wings and
/// blades are), as the flat faces are fans from there; a bevel insets it, so corners must have room.
void addExtrusion(MeshBuilder& b, std::span<const platform::Vector2> outline, const ExtrusionDef& def);
/// addExtrusion into a mesh of its own.
platform::MeshPtr makeExtrusion(std::string name, std::span<const platform::Vector2> outline, const ExtrusionDef& def);

/// A tube of radius `minor` bent along a circle of radius `major` in the xy plane around the origin,
/// from `startDegrees` to `endDegrees` (0 is +x, counting toward +y), with flat ends.
void addTorusArc(MeshBuilder& b, float major, float minor, float startDegrees, float endDegrees, int segments,
                 int sides);

/// A flat disc of diameter 1 in the xz plane at y 0 facing up, whose vertex alpha falls from 1 at the
/// centre to 0 at the rim: drawn with a dark transparent material it is a soft contact shadow.
platform::MeshPtr makeShadowDisc(int segments = 24, int rings = 4);

/// A heart outline in the xz plane, 1 across and about 0.95 deep, its point toward -z, with `points` points.
std::vector<platform::Vector2> heartOutline(int points = 40);
/// A five-pointed star outline in the xz plane, 1 across its tips (one toward +z), inner corners at
/// `innerRatio` x 0.5, running counterclockwise; each tip is rounded by an arc of `tipRadius` through
/// `tipPoints` points.
std::vector<platform::Vector2> starOutline(float innerRatio = 0.48f, float tipRadius = 0.06f, int tipPoints = 4);

} // namespace slime::assets::workshop
