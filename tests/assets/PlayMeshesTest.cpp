// The play-scene meshes made in code: fronts outward everywhere, slime surfaces welded so a deformer's
// recomputed normals never crease, and each mesh standing where a scene expects it.

#include "assets/LatheMesh.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace {

using platform::Mesh;
using platform::MeshPtr;
using platform::Vector3;
namespace assets = slime::assets;

// How many triangles face against their own corners' normals (a front face turned inward shows its back).
int trianglesFacingInward(const Mesh& mesh) {
    int wrong = 0;
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product follows the winding of the corners, so swapping two indices flips its
        // sign.
        const Vector3 face = Vector3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        // Only the sign matters, so the normals are summed without averaging. A triangle with no
        // area gives 0 and is not counted as wrong.
        wrong += Vector3::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) < 0.0f ? 1 : 0;
    }
    return wrong;
}

// Vertices that share a position with an earlier one (to a tenth of a millimetre).
int repeatedPositions(const Mesh& mesh) {
    std::map<std::tuple<long, long, long>, int> seen;
    int repeats = 0;
    for (const Vector3& p : mesh.vertices()) {
        // Rounding to a grid gives keys that compare exactly: 0.12341 and 0.12344 both become
        // 1234. Two points on either side of a rounding boundary still get different keys, however
        // close they are.
        const auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
        // The first vertex at a spot finds 0 and adds nothing, so three at one spot count as two
        // repeats.
        repeats += seen[key]++ > 0 ? 1 : 0;
    }
    return repeats;
}

TEST(PlayMeshes, EveryFrontFacesOutward) {
    const std::vector<assets::ProfilePoint> cup = {{{0, 0}}, {{0.5f, 0}, true}, {{0.5f, 1}, true}, {{0.4f, 1}}};
    // Makers rather than finished meshes, so each mesh is built inside its own trace and a failure
    // there carries its name.
    const std::pair<const char*, std::function<MeshPtr()>> meshes[] = {
        {"lathe", [&] { return assets::makeLathe("cup", cup, 12); }},
        {"tub", [] { return assets::makeSlimeTub(); }},
        {"tub slime", [] { return assets::makeTubSlime(); }},
        {"slime piece", [] { return assets::makeSlimePiece(7); }},
        {"pop bubble", [] { return assets::makePopBubble(); }},
        {"pop ball", [] { return assets::makePopBall(platform::Color::red(), platform::Color::white()); }},
        {"table top", [] { return assets::makeTableTop(); }},
        {"contact shadow", [] { return assets::makeContactShadow(); }},
        {"backdrop", [] { return assets::makeBackdrop(platform::Color::white(), platform::Color::white()); }},
    };
    for (const auto& [name, make] : meshes) {
        SCOPED_TRACE(name);
        const MeshPtr mesh = make();
        ASSERT_GT(mesh->triangleCount(), 0);
        // trianglesFacingInward looks up normals by vertex index, so a shorter list would be read
        // out of range.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        EXPECT_EQ(trianglesFacingInward(*mesh), 0);
    }
}

TEST(PlayMeshes, SlimeSurfacesAreWeldedSoRecomputedNormalsStaySmooth) {
    const std::pair<const char*, MeshPtr> meshes[] = {{"tub slime", assets::makeTubSlime()},
                                                      {"slime piece", assets::makeSlimePiece(3)}};
    for (const auto& [name, mesh] : meshes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(repeatedPositions(*mesh), 0) << "a seam or a pole of repeated vertices creases when re-normalled";
    }
}

TEST(PlayMeshes, TheTubSlimeSitsInsideTheTubBelowItsLip) {
    // The sizes are fixed here so the limits are known: the slime must lie between y = 0.022 and y
    // = 0.2, and within 0.3 - 0.011 = 0.289 of the axis.
    const assets::TubDef tub{.radius = 0.3f, .height = 0.2f, .wall = 0.022f};
    const MeshPtr slime = assets::makeTubSlime(tub);
    const platform::Bounds bounds = slime->bounds();
    EXPECT_LT(bounds.max().y, tub.height) << "the slime would cover the lip";
    EXPECT_GT(bounds.min().y, tub.wall) << "the skirt would poke through the tub's floor";
    // Each vertex is measured from the axis, since a box around the mesh would not show a corner
    // that pokes through a round wall.
    for (const Vector3& v : slime->vertices()) {
        ASSERT_LT(std::hypot(v.x, v.z), tub.radius - tub.wall * 0.5f) << "through the wall at height " << v.y;
    }
}

TEST(PlayMeshes, SlimePiecesRestOnTheTableAndEachSeedKeepsItsShape) {
    const MeshPtr a = assets::makeSlimePiece(11, 0.2f);
    EXPECT_NEAR(a->bounds().min().y, 0.0f, 1e-5f);
    // The outline varies with the seed, so the width is held only loosely, from 0.08 to 0.32 for a
    // size of 0.2.
    EXPECT_NEAR(a->bounds().size().x, 0.2f, 0.12f);
    // Exact comparison: the same seed must give the same floats, not merely a similar shape.
    EXPECT_EQ(a->vertices(), assets::makeSlimePiece(11, 0.2f)->vertices());
    EXPECT_NE(a->vertices(), assets::makeSlimePiece(12, 0.2f)->vertices());
}

TEST(PlayMeshes, DressingStandsWhereTheSceneExpectsIt) {
    const MeshPtr top = assets::makeTableTop({.thickness = 0.1f});
    EXPECT_NEAR(top->bounds().max().y, 0.0f, 1e-6f) << "the table's top face is y = 0";
    EXPECT_NEAR(top->bounds().min().y, -0.1f, 1e-6f);

    const MeshPtr bubble = assets::makePopBubble();
    EXPECT_NEAR(bubble->bounds().center.y, 0.0f, 0.01f) << "a spun pop must turn about its middle";

    const MeshPtr shadow = assets::makeContactShadow();
    // Starts at 0, so a mesh with no vertex at the origin fails the check for a fully opaque
    // middle.
    float middle = 0.0f;
    float rim = 1.0f;
    for (int i = 0; i < shadow->vertexCount(); ++i) {
        const Vector3 p = shadow->vertices()[i];
        const float a = shadow->colors()[i].a;
        if (p.magnitude() < 1e-6f) {
            middle = a;
        }
        if (p.magnitude() > 0.499f) {
            // Keeps the smallest 1 - alpha seen near the rim, so a single vertex with alpha 0.2
            // pulls it down to 0.8 and fails the test.
            rim = std::min(rim, 1.0f - a);
        }
    }
    EXPECT_EQ(middle, 1.0f);
    EXPECT_EQ(rim, 1.0f) << "the shadow's rim must fade to nothing, or its edge shows";
}

} // namespace
