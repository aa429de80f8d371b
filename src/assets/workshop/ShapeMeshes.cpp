/*
 * Generates vertices, normals and texture coordinates for lathed, boxed, extruded and ring-shaped
 * solids and a flat shadow disc, plus heart and star outlines fit for extruding. The add functions
 * append to the caller's builder, so several shapes can share one mesh; the make functions start a
 * fresh one. Lathe, extrusion and torus arc lay down rows of vertices, keep each row's first index
 * and join neighbouring rows with quads. Such a row ends on a copy of its first position, so the
 * texture closes without running backwards. Sharp edges are two vertices in one place with
 * different normals.
 */
#include "assets/workshop/ShapeMeshes.h"

#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace slime::assets::workshop {

namespace {

using platform::Color;
using platform::Mathf;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

constexpr float kTau = 2.0f * Mathf::kPi;

Vector2 perpendicular(Vector2 v) {
    return {v.y, -v.x};
}

// A vector of length zero, such as the segment between two equal profile points, gives zero
// instead of NaN, and profileNormal tests for that.
Vector2 normalized2(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? Vector2{v.x / length, v.y / length} : Vector2{0.0f, 0.0f};
}

// A profile point's outward normal in the (radius, y) plane, from the segments on either side. The
// profile runs bottom to top, so the outside is to the right of its direction.
Vector2 profileNormal(Vector2 before, Vector2 after) {
    // Both segments are normalised first so that a long one doesn't outweigh a short one. Going up
    // and then straight inward, (0, 1) and (-1, 0) give a normal of about (0.71, 0.71). Opposite
    // segments cancel out, and then the one after the point decides alone.
    const Vector2 tangent = normalized2(normalized2(before) + normalized2(after));
    return perpendicular(tangent.x == 0.0f && tangent.y == 0.0f ? normalized2(after) : tangent);
}

struct LatheRing {
    float radius;
    float y;
    Vector2 normal; // (outward radial, up)
    float v;
};

// The rings of a profile: one per point, two at a crease (one normal per side).
std::vector<LatheRing> latheRings(std::span<const ProfilePoint> profile) {
    std::vector<LatheRing> rings;
    const int count = static_cast<int>(profile.size());
    for (int i = 0; i < count; ++i) {
        const Vector2 here{profile[i].radius, profile[i].y};
        const Vector2 before = i > 0 ? here - Vector2{profile[i - 1].radius, profile[i - 1].y} : Vector2{};
        const Vector2 after = i + 1 < count ? Vector2{profile[i + 1].radius, profile[i + 1].y} - here : Vector2{};
        // v follows the index of the point, not the distance along the profile. Three points with
        // a crease in the middle give four rings with v 0, 0.5, 0.5 and 1.
        const float v = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
        const bool ends = i == 0 || i + 1 == count;
        // A crease flag on the first or last point has no effect: there is one segment there, and
        // it stands in for both sides below.
        if (profile[i].crease && !ends) {
            rings.push_back({here.x, here.y, perpendicular(normalized2(before)), v});
            rings.push_back({here.x, here.y, perpendicular(normalized2(after)), v});
        } else {
            const Vector2 b = i > 0 ? before : after;
            const Vector2 a = i + 1 < count ? after : before;
            rings.push_back({here.x, here.y, profileNormal(b, a), v});
        }
    }
    return rings;
}

} // namespace

// Sweeps the profile once around the y axis. No caps are added, so an end is closed only where the
// profile itself reaches radius 0. scaleX and scaleZ must not be zero, because the normals divide
// by them.
void addLathe(MeshBuilder& b, std::span<const ProfilePoint> profile, const LatheDef& def) {
    assert(def.segments >= 3 && profile.size() >= 2);
    const std::vector<LatheRing> rings = latheRings(profile);
    const float firstY = profile.front().y;
    // The lower limit keeps the division in radiusAt finite for a flat profile, whose last y
    // equals its first.
    const float span = std::max(profile.back().y - firstY, 1e-6f);
    // The surface as a function of ring and angle, so ridged surfaces can take their normals from it.
    const auto radiusAt = [&](const LatheRing& ring, float phi) {
        if (def.ridges <= 0) {
            return ring.radius;
        }
        const float along = (ring.y - firstY) / span;
        // A ridgeTurns of 1 shifts the wave by one ridge between the first and the last y. With a
        // ridgeDepth of 0.1, a ring of radius 0.2 swings between 0.18 and 0.22.
        const float wave = std::cos(static_cast<float>(def.ridges) * phi + kTau * def.ridgeTurns * along);
        return ring.radius * (1.0f + def.ridgeDepth * wave);
    };
    const auto point = [&](const LatheRing& ring, float phi) {
        const float r = radiusAt(ring, phi);
        return Vector3{std::cos(phi) * r * def.scaleX, ring.y, std::sin(phi) * r * def.scaleZ};
    };
    // Makes the ridge cutoff below relative to the size of the shape: with a widest ring of 0.4,
    // rings of radius 0.1 or less keep the smooth normal.
    float maxRadius = 0.0f;
    for (const LatheRing& ring : rings) {
        maxRadius = std::max(maxRadius, ring.radius);
    }
    std::vector<int> starts;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const LatheRing& ring = rings[i];
        starts.push_back(b.vertexCount());
        for (int j = 0; j <= def.segments; ++j) {
            // The modulo sends the last column back to angle 0, so its position equals the first
            // one exactly. The cosine and sine of a rounded full turn could differ slightly and
            // leave a crack.
            const float phi = kTau * static_cast<float>(j % def.segments) / static_cast<float>(def.segments);
            // The smooth surface's normal, with the oval's inverse scale so it stays perpendicular.
            Vector3 normal = Vector3{std::cos(phi) * ring.normal.x / def.scaleX, ring.normal.y,
                                     std::sin(phi) * ring.normal.x / def.scaleZ}
                                 .normalized();
            // Near the tip the ridges fade to nothing and differences there say little.
            if (def.ridges > 0 && ring.radius > 0.25f * maxRadius) {
                // One-sided at a crease: each twin ring takes the slope of its own side.
                const auto same = [&](std::size_t k) { return rings[k].y == ring.y && rings[k].radius == ring.radius; };
                // If rings 2 and 3 are twins, ring 2 measures its slope from 1 to 2 and ring 3
                // from 3 to 4. A ring without a twin measures across both neighbours, and the
                // first and last ring stop at themselves.
                const bool twinAbove = i + 1 < rings.size() && same(i + 1);
                const bool twinBelow = i > 0 && same(i - 1);
                const std::size_t lo = twinBelow || i == 0 ? i : i - 1;
                const std::size_t hi = twinAbove || i + 1 == rings.size() ? i : i + 1;
                const LatheRing& below = rings[lo];
                const LatheRing& above = rings[hi];
                const float dphi = 1e-3f;
                const Vector3 along = point(above, phi) - point(below, phi);
                const Vector3 around = point(ring, phi + dphi) - point(ring, phi - dphi);
                Vector3 exact = Vector3::cross(around, along).normalized();
                // For a wall going up at angle 0, around is along +z and along is +y, so their
                // cross product points to -x, into the shape. The smooth normal tells which side
                // is outside.
                if (Vector3::dot(exact, normal) < 0.0f) {
                    exact = exact * -1.0f;
                }
                // A unit vector passes this test; one that vanished because the neighbouring
                // points coincide does not, and the smooth normal stays. Adding the two gives a
                // direction halfway between them, so ridges are shaded more softly than their true
                // slope.
                if (exact.sqrMagnitude() > 0.5f) {
                    normal = (exact + normal).normalized();
                }
            }
            b.vertex(point(ring, phi), normal, {static_cast<float>(j) / def.segments, ring.v});
        }
    }
    // Each ring holds segments + 1 vertices, so lower + 1 needs no wrapping in the last column.
    // The quads between the twin rings of a crease have no area.
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) {
        for (int j = 0; j < def.segments; ++j) {
            const int lower = starts[i] + j;
            const int upper = starts[i + 1] + j;
            b.quad(lower, lower + 1, upper + 1, upper);
        }
    }
}

MeshPtr makeLathe(std::string name, std::span<const ProfilePoint> profile, const LatheDef& def) {
    MeshBuilder b;
    addLathe(b, profile, def);
    return b.finish(std::move(name));
}

// Lays a grid on each of the six faces of the sharp box and pulls every grid point onto the
// rounded surface. Faces don't share vertices, but positions and normals agree along their common
// edges, so no seam shows in the shading. One bevel segment gives 4 x 4 vertices per face, 96 in
// all.
void addRoundedBox(MeshBuilder& b, Vector3 size, float radius, int bevelSegments) {
    assert(bevelSegments >= 1 && radius > 0.0f);
    const Vector3 half = size * 0.5f;
    // A larger radius would give the inner box negative extents and cross the bounds of the clamps
    // below. A box of 1 x 1 x 0.1 with radius 0.2 is rounded by 0.05.
    const float r = std::min({radius, half.x, half.y, half.z});
    const auto component = [](Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    // Grid lines along one axis: the flat part is one step; each rounded band is spaced by tan so its
    // normals turn by equal angles.
    const auto lines = [&](float h) {
        std::vector<float> out;
        // j counts down here and up in the second loop so that the lines come out in ascending
        // order. With h 0.5, r 0.1 and two segments they lie at -0.5, -0.441, -0.4, 0.4, 0.441 and
        // 0.5.
        for (int j = bevelSegments; j >= 0; --j) {
            out.push_back(-(h - r) - r * std::tan(0.25f * Mathf::kPi * static_cast<float>(j) / bevelSegments));
        }
        for (int j = 0; j <= bevelSegments; ++j) {
            out.push_back((h - r) + r * std::tan(0.25f * Mathf::kPi * static_cast<float>(j) / bevelSegments));
        }
        return out;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        const std::vector<float> us = lines(component(half, ua));
        const std::vector<float> vs = lines(component(half, va));
        const int nu = static_cast<int>(us.size());
        const int nv = static_cast<int>(vs.size());
        for (const float sign : {1.0f, -1.0f}) {
            const int first = b.vertexCount();
            for (int i = 0; i < nu; ++i) {
                for (int j = 0; j < nv; ++j) {
                    float q[3];
                    q[axis] = sign * component(half, axis);
                    q[ua] = us[static_cast<std::size_t>(i)];
                    q[va] = vs[static_cast<std::size_t>(j)];
                    const Vector3 cube{q[0], q[1], q[2]};
                    // The nearest point of the box shrunk by r on each side. The grid point lies r
                    // beyond it along the face's own axis, so the difference below can't be zero.
                    // With half 0.5 and r 0.1, the corner (0.5, 0.5, 0.5) has its inner point at
                    // 0.4 on each axis and ends up at about 0.458.
                    const Vector3 inner{std::clamp(cube.x, -(half.x - r), half.x - r),
                                        std::clamp(cube.y, -(half.y - r), half.y - r),
                                        std::clamp(cube.z, -(half.z - r), half.z - r)};
                    const Vector3 normal = (cube - inner).normalized();
                    b.vertex(inner + normal * r, normal,
                             {static_cast<float>(i) / (nu - 1), static_cast<float>(j) / (nv - 1)});
                }
            }
            for (int i = 0; i + 1 < nu; ++i) {
                for (int j = 0; j + 1 < nv; ++j) {
                    // Vertices were added row by row with nv in each row, so a + nv is the same
                    // column in the next row. first is needed because the builder already holds
                    // other faces or shapes.
                    const int a = first + i * nv + j;
                    b.quad(a, a + nv, a + nv + 1, a + 1);
                }
            }
        }
    }
}

MeshPtr makeRoundedBox(std::string name, Vector3 size, float radius, int bevelSegments) {
    MeshBuilder b;
    addRoundedBox(b, size, radius, bevelSegments);
    return b.finish(std::move(name));
}

// Raises the outline from y 0 to the height, with the outline's y becoming z. The bevel cuts into
// the outline instead of growing it, so the footprint stays as given. The outline may run either
// way round but must enclose an area, since the centroid divides by it. The caps are fans around
// the centroid, so straight lines from there to the corners must stay inside the outline.
void addExtrusion(MeshBuilder& b, std::span<const Vector2> outline, const ExtrusionDef& def) {
    const int count = static_cast<int>(outline.size());
    assert(count >= 3 && def.height > 0.0f);
    // Sums to twice the signed area, hence the 3 in the centroid instead of the usual 6. The
    // square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2 and has its centroid at (0.5, 0.5).
    float area = 0.0f;
    Vector2 centroid{};
    for (int i = 0; i < count; ++i) {
        const Vector2 p = outline[i];
        const Vector2 q = outline[(i + 1) % count];
        const float cross = p.x * q.y - q.x * p.y;
        area += cross;
        centroid = centroid + Vector2{(p.x + q.x) * cross, (p.y + q.y) * cross};
    }
    centroid = Vector2{centroid.x / (3.0f * area), centroid.y / (3.0f * area)};
    // Outward edge normals: to the right of the direction for a clockwise outline, left otherwise.
    const float side = area > 0.0f ? 1.0f : -1.0f;
    // Edge i runs from point i to the next one. In the same square the first edge has direction
    // (1, 0) and side 1, which gives (0, -1), away from the interior.
    const auto edgeNormal = [&](int i) {
        const Vector2 d = normalized2(outline[(i + 1) % count] - outline[i]);
        return Vector2{d.y * side, -d.x * side};
    };
    struct Slot {
        Vector2 point;  // on the outline
        Vector2 miter;  // inset direction times the miter length
        Vector2 normal; // shading normal
    };
    std::vector<Slot> slots;
    const float creaseCos = std::cos(def.creaseDegrees * Mathf::kDeg2Rad);
    for (int i = 0; i < count; ++i) {
        const Vector2 before = edgeNormal((i + count - 1) % count);
        const Vector2 after = edgeNormal(i);
        const Vector2 mid = normalized2(before + after);
        // The cosine of half the turn between the two edges. At a right angle it is 0.707, so the
        // miter is 1.414 long and an inset of 0.1 moves both walls in by exactly 0.1. The floor of
        // 0.2 limits the miter to 5 times the inset at very sharp corners.
        const float cosHalf = std::max(mid.x * after.x + mid.y * after.y, 0.2f);
        const Vector2 miter{mid.x / cosHalf, mid.y / cosHalf};
        // A smaller cosine means a larger angle, so this is a corner that turns by more than
        // creaseDegrees. Both slots get the same miter and stay together through the bevel, so the
        // quad between them has no width.
        if (before.x * after.x + before.y * after.y < creaseCos) {
            slots.push_back({outline[i], miter, before});
            slots.push_back({outline[i], miter, after});
        } else {
            slots.push_back({outline[i], miter, mid});
        }
    }
    const int n = static_cast<int>(slots.size());
    struct Ring {
        float inset, y, spread, up;
    };
    std::vector<Ring> rings;
    // The bottom and top bevels must fit into the height together. At exactly half the height, the
    // two middle rings coincide and no straight wall remains.
    const float r = std::min(def.bevel, def.height * 0.5f);
    if (r <= 0.0f) {
        rings.push_back({0.0f, 0.0f, 1.0f, 0.0f});
        rings.push_back({0.0f, def.height, 1.0f, 0.0f});
    } else {
        // The first quarter circle turns the normal from down to outward, the second from outward
        // to up. Height 1, bevel 0.1 and one segment give rings at y 0, 0.1, 0.9 and 1 with insets
        // 0.1, 0, 0 and 0.1. bevelSegments must be at least 1 here, as the angle divides by it.
        for (int k = 0; k <= def.bevelSegments; ++k) {
            const float phi = -0.5f * Mathf::kPi * (1.0f - static_cast<float>(k) / def.bevelSegments);
            rings.push_back({r - r * std::cos(phi), r + r * std::sin(phi), std::cos(phi), std::sin(phi)});
        }
        for (int k = 0; k <= def.bevelSegments; ++k) {
            const float phi = 0.5f * Mathf::kPi * static_cast<float>(k) / def.bevelSegments;
            rings.push_back({r - r * std::cos(phi), def.height - r + r * std::sin(phi), std::cos(phi), std::sin(phi)});
        }
    }
    const auto at = [&](const Slot& s, float inset, float y) {
        return Vector3{s.point.x - s.miter.x * inset, y, s.point.y - s.miter.y * inset};
    };
    std::vector<int> starts;
    for (const Ring& ring : rings) {
        starts.push_back(b.vertexCount());
        for (int j = 0; j <= n; ++j) {
            const Slot& s = slots[static_cast<std::size_t>(j % n)];
            const Vector3 normal = Vector3{s.normal.x * ring.spread, ring.up, s.normal.y * ring.spread}.normalized();
            b.vertex(at(s, ring.inset, ring.y), normal, {static_cast<float>(j) / n, ring.y / def.height});
        }
    }
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        for (int j = 0; j < n; ++j) {
            const int lower = starts[k] + j;
            const int upper = starts[k + 1] + j;
            b.quad(lower, lower + 1, upper + 1, upper);
        }
    }
    // The caps have their own vertices because their texture is mapped flat from x and z, not
    // around the wall. Their inset r is that of the outermost bevel rings, so cap and wall meet.
    for (const bool top : {false, true}) {
        const Ring& ring = top ? rings.back() : rings.front();
        const Vector3 normal{0.0f, top ? 1.0f : -1.0f, 0.0f};
        const int centre = b.vertex({centroid.x, ring.y, centroid.y}, normal, {0.5f, 0.5f});
        for (int j = 0; j < n; ++j) {
            const Vector3 p = at(slots[static_cast<std::size_t>(j)], r, ring.y);
            b.vertex(p, normal, {0.5f + p.x, 0.5f + p.z});
        }
        for (int j = 0; j < n; ++j) {
            b.triangle(centre, centre + 1 + j, centre + 1 + (j + 1) % n);
        }
    }
}

MeshPtr makeExtrusion(std::string name, std::span<const Vector2> outline, const ExtrusionDef& def) {
    MeshBuilder b;
    addExtrusion(b, outline, def);
    return b.finish(std::move(name));
}

// Sweeps a circle of radius minor along an arc of radius major in the xy plane, centred on the
// origin. The angles may run either way, and both ends get a flat cap even if the arc is a full
// circle.
void addTorusArc(MeshBuilder& b, float major, float minor, float startDegrees, float endDegrees, int segments,
                 int sides) {
    assert(segments >= 1 && sides >= 3);
    const float a0 = startDegrees * Mathf::kDeg2Rad;
    const float a1 = endDegrees * Mathf::kDeg2Rad;
    std::vector<int> starts;
    for (int i = 0; i <= segments; ++i) {
        const float a = a0 + (a1 - a0) * static_cast<float>(i) / segments;
        const Vector3 radial{std::cos(a), std::sin(a), 0.0f};
        starts.push_back(b.vertexCount());
        for (int j = 0; j <= sides; ++j) {
            const float t = kTau * static_cast<float>(j % sides) / sides;
            const Vector3 normal = radial * std::cos(t) + Vector3{0.0f, 0.0f, std::sin(t)};
            b.vertex(radial * major + normal * minor, normal,
                     {static_cast<float>(j) / sides, static_cast<float>(i) / segments});
        }
    }
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < sides; ++j) {
            const int lower = starts[static_cast<std::size_t>(i)] + j;
            const int upper = starts[static_cast<std::size_t>(i + 1)] + j;
            b.quad(lower, lower + 1, upper + 1, upper);
        }
    }
    for (const bool end : {false, true}) {
        const float a = end ? a1 : a0;
        const Vector3 radial{std::cos(a), std::sin(a), 0.0f};
        Vector3 facing{-std::sin(a), std::cos(a), 0.0f}; // along the arc
        // Caps must face away from the tube. For an arc from 0 to 90 degrees, the start cap's
        // tangent (0, 1, 0) is flipped to (0, -1, 0), while the end cap keeps (-1, 0, 0). An arc
        // running backwards swaps which end is flipped.
        if ((a1 > a0) != end) {
            facing = facing * -1.0f;
        }
        const int centre = b.vertex(radial * major, facing, {0.5f, 0.5f});
        for (int j = 0; j < sides; ++j) {
            const float t = kTau * static_cast<float>(j) / sides;
            b.vertex(radial * (major + minor * std::cos(t)) + Vector3{0.0f, 0.0f, minor * std::sin(t)}, facing,
                     {0.5f, 0.5f});
        }
        for (int j = 0; j < sides; ++j) {
            b.triangle(centre, centre + 1 + j, centre + 1 + (j + 1) % sides);
        }
    }
}

// A flat disc 1 across at y 0, facing up, whose vertex alpha fades from the centre outwards. The
// texture is mapped flat, so the rings need no repeated seam vertex.
MeshPtr makeShadowDisc(int segments, int rings) {
    assert(segments >= 3 && rings >= 1);
    MeshBuilder b;
    const Vector3 up{0.0f, 1.0f, 0.0f};
    // Colours are matched to vertices by index, so this list must gain one entry for each vertex
    // added, starting with the centre.
    std::vector<float> alpha{1.0f};
    b.vertex({}, up, {0.5f, 0.5f});
    for (int k = 1; k <= rings; ++k) {
        const float t = static_cast<float>(k) / rings;
        for (int j = 0; j < segments; ++j) {
            const float phi = kTau * static_cast<float>(j) / segments;
            b.vertex({0.5f * t * std::cos(phi), 0.0f, 0.5f * t * std::sin(phi)}, up,
                     {0.5f + 0.5f * t * std::cos(phi), 0.5f + 0.5f * t * std::sin(phi)});
            // A smooth fall that reaches nothing at the rim, so the patch has no edge.
            const float fall = 1.0f - t * t;
            // With four rings the alpha goes from 1 at the centre through 0.879, 0.5625 and 0.191
            // to 0.
            alpha.push_back(fall * fall);
        }
    }
    // Vertex 0 is the centre and ring k starts at 1 + (k - 1) * segments. The modulo lets callers
    // pass j + 1 in the last column and get the first vertex of the ring.
    const auto ringVertex = [segments](int k, int j) { return k == 0 ? 0 : 1 + (k - 1) * segments + (j % segments); };
    for (int j = 0; j < segments; ++j) {
        b.triangle(0, ringVertex(1, j), ringVertex(1, j + 1));
    }
    for (int k = 1; k < rings; ++k) {
        for (int j = 0; j < segments; ++j) {
            b.quad(ringVertex(k, j), ringVertex(k + 1, j), ringVertex(k + 1, j + 1), ringVertex(k, j + 1));
        }
    }
    MeshPtr mesh = b.finish("ShadowDisc");
    std::vector<Color> colors;
    for (const float a : alpha) {
        colors.push_back({1.0f, 1.0f, 1.0f, a});
    }
    mesh->setColors(std::move(colors));
    return mesh;
}

// Traces one lobe from the notch down to the point and the other back up. The divisor 32 makes the
// heart 1 wide, and the shift of 2.5 roughly centres it in height. points must be at least 4,
// because the step divides by half - 1; an odd number loses one. The two corners come on top, so
// 20 gives 22 points.
std::vector<Vector2> heartOutline(int points) {
    const auto at = [](float t) {
        const float s = std::sin(t);
        const float z = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        return Vector2{16.0f * s * s * s / 32.0f, (z + 2.5f) / 32.0f};
    };
    // The curve's notch and point are cusps, which no bevel can inset; each is replaced by one corner
    // (a shallow notch between the lobes, a point of about a right angle).
    constexpr float kNotch = 0.35f;
    constexpr float kPoint = 0.6f;
    const int half = points / 2;
    std::vector<Vector2> out{{0.0f, at(kNotch).y - 0.02f}};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < half; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(half - 1);
            // The second side starts as far past pi as the first one stops before it and ends at 2
            // pi - kNotch, so the lobes mirror each other.
            const float t = side == 0 ? kNotch + (Mathf::kPi - kPoint - kNotch) * u
                                      : Mathf::kPi + kPoint + (Mathf::kPi - kPoint - kNotch) * u;
            out.push_back(at(t));
        }
        if (side == 0) {
            out.push_back({0.0f, at(Mathf::kPi).y});
        }
    }
    return out;
}

// Goes round the star by increasing angle, each tip's arc followed by the inner corner after it,
// which makes 5 * (tipPoints + 1) points. innerRatio and tipRadius describe the star before the
// final scaling, which enlarges both the inner corners and the rounding.
std::vector<Vector2> starOutline(float innerRatio, float tipRadius, int tipPoints) {
    assert(tipPoints >= 1);
    std::vector<Vector2> out;
    const float step = kTau / 5.0f;
    const auto direction = [](float a) { return Vector2{std::cos(a), std::sin(a)}; };
    // Half the angle at a sharp tip, from the tip and its neighbouring inner corner.
    const Vector2 tip0 = direction(0.0f) * 0.5f;
    const Vector2 inner0 = direction(0.5f * step) * (0.5f * innerRatio);
    const Vector2 edge = normalized2(inner0 - tip0);
    // With an innerRatio of 0.5 this is about 26.3 degrees. The clamp keeps rounding errors from
    // pushing the cosine out of the range of acos.
    const float halfTip = std::acos(std::clamp(-edge.x, -1.0f, 1.0f));
    // A circle touches the edges of a tip at 90 degrees minus the half angle to either side of the
    // axis, so the arc covers about 63.7 degrees each way in that example.
    const float sweep = 0.5f * Mathf::kPi - halfTip;
    for (int tip = 0; tip < 5; ++tip) {
        const float a = 0.5f * Mathf::kPi + step * static_cast<float>(tip);
        // The tip rounded by a circle of `tipRadius` touching both edges.
        const Vector2 centre = direction(a) * (0.5f - tipRadius / std::sin(halfTip));
        for (int k = 0; k < tipPoints; ++k) {
            // Runs from -1 to 1 across the arc. A single point sits on the axis, which also avoids
            // dividing by zero.
            const float t = tipPoints == 1 ? 0.0f : -1.0f + 2.0f * static_cast<float>(k) / (tipPoints - 1);
            out.push_back(centre + direction(a + t * sweep) * tipRadius);
        }
        out.push_back(direction(a + 0.5f * step) * (0.5f * innerRatio));
    }
    // Rounding pulls the tips in; scale back out so the tips reach 0.5 as promised.
    const float reach = 0.5f - tipRadius / std::sin(halfTip) + tipRadius;
    // For innerRatio 0.5 and tipRadius 0.08 the rounded tips reach about 0.399, so the outline
    // grows by about 1.25. An odd tipPoints puts a point exactly on the axis of each tip, at 0.5.
    for (Vector2& p : out) {
        p = p * (0.5f / reach);
    }
    return out;
}

} // namespace slime::assets::workshop
