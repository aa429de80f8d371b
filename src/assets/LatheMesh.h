#pragma once

// Surfaces of revolution: a profile curve in the (radius, height) plane turned around the y axis, the
// recipe for tubs, jars, bottles, caps, bubbles and round table tops. The profile is walked in order and
// the surface's outside is on the walker's right in that plane (going up an outer wall faces outward,
// going down an inner wall faces inward, going toward the axis along a floor faces up), so one list can
// describe a tub's outer wall, lip, inner wall and floor. Normals follow the profile's tangent, smooth
// along it except at points marked as creases, which get one ring per side (a hard edge). A point on
// the axis (radius 0) closes the surface there. Vertex colours come from the profile points, so a
// white rim on a pastel tub is part of the profile.
//
//     std::vector<assets::ProfilePoint> cup = {{{0, 0}}, {{0.5f, 0}, true}, {{0.5f, 1}}};
//     platform::MeshPtr mesh = assets::makeLathe("cup", cup, 48);

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/MeshFilter.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace slime::assets {

/// One point of a profile: x is the radius (0 or more), y the height.
struct ProfilePoint {
    platform::Vector2 position;
    /// A hard edge here: the surfaces before and after meet at an angle.
    bool crease = false;
    /// The vertex colour of this point's ring.
    platform::Color color = platform::Color::white();
};

/// The surface of revolution of `profile` (at least 2 points) with `segments` around (at least 3);
/// uv u runs around, v along the profile's length (0 to 1).
platform::MeshPtr makeLathe(std::string name, std::span<const ProfilePoint> profile, int segments);

/// A welded surface of revolution for soft things that dent: `segments` vertices per profile point
/// with no repeated seam and a single vertex where the profile touches the axis, so recomputed normals
/// stay smooth everywhere. Normals are smooth, computed from the triangles after `shape` (if given)
/// moved the vertices; uv is the top view, (x, z) mapped from the profile's widest radius to 0..1.
platform::MeshPtr makeSmoothLathe(std::string name, std::span<const platform::Vector2> profile, int segments,
                                  const std::function<platform::Vector3(platform::Vector3)>& shape = {});

/// Profile points on an arc from angle a0 to a1 (degrees, 0 = +radius, 90 = +height) around
/// centre, `steps` + 1 points, appended to `out`; the smooth corners of a rounded profile.
void appendArc(std::vector<ProfilePoint>& out, platform::Vector2 centre, float radius, float a0, float a1, int steps,
               platform::Color color = platform::Color::white());

} // namespace slime::assets
