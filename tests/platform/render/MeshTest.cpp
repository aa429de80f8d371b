/*
 * Checks the mesh class and the two components that put a mesh on a game object. The mesh tests
 * start from one two-triangle square, edit it, and read back content, bounds, normals, sub-meshes
 * or the dirty ranges that tell an upload which elements changed. Dirty ranges add up until
 * clearDirty(), so a test calls it just before the edit it wants to measure. The component tests
 * at the end use the engine fixture and look at when a filter swaps its shared mesh for a copy.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::Bounds;
using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Mesh;
using platform::MeshChannel;
using platform::MeshDirtyRange;
using platform::MeshFilter;
using platform::MeshRenderer;
using platform::Vector2;
using platform::Vector3;

namespace {

// A unit square in the xy plane, corners clockwise as seen from -z (its front side).
Mesh square() {
    Mesh mesh("square");
    mesh.setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // Both triangles share corners 0 and 2, which gives the 4 vertices and 6 indices that later
    // expectations count on.
    mesh.setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(Mesh, CopyIsIndependentWithItsOwnIdAndUploadsInFull) {
    Mesh original = square();
    original.setColors(std::vector<Color>(4, Color::red()));
    // The original is clean when it is copied, so the full ranges expected on the copy must come
    // from the copying itself.
    original.clearDirty();

    Mesh copy = original;
    EXPECT_NE(copy.id(), original.id());
    EXPECT_EQ(copy.vertices(), original.vertices());
    EXPECT_EQ(copy.triangles(), original.triangles());
    EXPECT_EQ(copy.colors(), original.colors());
    // Ranges are half-open: {0, 4} covers vertices 0 to 3. The triangle range counts indices, 2 *
    // 3 = 6, not triangles.
    EXPECT_EQ(copy.dirtyRange(MeshChannel::Vertices), (MeshDirtyRange{0, 4}));
    EXPECT_EQ(copy.dirtyRange(MeshChannel::Triangles), (MeshDirtyRange{0, 6}));
    EXPECT_FALSE(original.isDirty());

    copy.setVertex(0, {5, 5, 5});
    EXPECT_EQ(original.vertices()[0], (Vector3{0, 0, 0}));
}

TEST(Mesh, DirtyRangesCoverExactlyWhatChanged) {
    Mesh mesh = square();
    mesh.setVertices(std::vector<Vector3>(10));
    mesh.clearDirty();
    const auto before = mesh.changeCount();

    mesh.setVertex(5, {1, 0, 0});
    mesh.setVertex(8, {2, 0, 0});
    // A channel keeps one range that spans all its edits: 5 and 8 give {5, 9}, with the untouched
    // 6 and 7 inside it.
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices), (MeshDirtyRange{5, 9}));
    EXPECT_TRUE(mesh.dirtyRange(MeshChannel::Normals).empty());
    EXPECT_GT(mesh.changeCount(), before);

    mesh.clearDirty();
    const Vector3 tail[2] = {{0, 0, 1}, {0, 0, 2}};
    // The return value is the index of the first appended vertex. The empty normals, uvs and
    // colours are accepted because this mesh has none of them.
    EXPECT_EQ(mesh.appendVertices(tail, {}, {}, {}), 10);
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices), (MeshDirtyRange{10, 12}));

    mesh.truncateVertices(11);
    EXPECT_EQ(mesh.vertexCount(), 11);
    // Truncation also cuts the pending range, from {10, 12} to {10, 11}; otherwise it would name a
    // vertex that no longer exists.
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices), (MeshDirtyRange{10, 11}));

    mesh.clearDirty();
    // The arguments are a first index and a count, so 2 and 3 hand out vertices 2, 3 and 4 and
    // mark {2, 5}.
    for (Vector3& v : mesh.editVertices(2, 3)) {
        v.y = 7;
    }
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices), (MeshDirtyRange{2, 5}));
    EXPECT_EQ(mesh.vertices()[4].y, 7);
}

TEST(Mesh, BoundsFollowVertexEdits) {
    Mesh mesh = square();
    EXPECT_EQ(mesh.bounds(), Bounds::fromMinMax({0, 0, 0}, {1, 1, 0}));
    mesh.setVertex(2, {3, -2, 4});
    // Corner 2 moves from (1, 1, 0) and supplies the new low y and the high x and z. The high y of
    // 1 still comes from corner 1, so the box has to be worked out over all vertices.
    EXPECT_EQ(mesh.bounds(), Bounds::fromMinMax({0, -2, 0}, {3, 1, 4}));
    mesh.clear();
    EXPECT_EQ(mesh.bounds(), Bounds{});
}

TEST(Mesh, RecalculatedNormalsFaceTheSideWhereCornersRunClockwise) {
    Mesh mesh = square();
    mesh.recalculateNormals();
    ASSERT_EQ(mesh.normals().size(), 4u);
    for (const Vector3& n : mesh.normals()) {
        EXPECT_TRUE(platform::approxEqual(n, {0, 0, -1})) << n.x << " " << n.y << " " << n.z;
    }

    // A shared vertex gets the area-weighted mean: a big face along +y outweighs a small one along -z.
    Mesh bent("bent");
    // The cross products of the edges are (0, 4, 0) for the first triangle and (0, 0, -1) for the
    // second. Their sum normalises to about (0, 0.97, -0.24), while an unweighted mean would give
    // y = 0.71 and miss the 0.9 limit.
    bent.setVertices({{0, 0, 0}, {0, 0, 1}, {4, 0, 0}, {0, -1, 0}, {1, 0, 0}});
    bent.setTriangles({0, 1, 2, 0, 4, 3});
    bent.recalculateNormals();
    const Vector3 n0 = bent.normals()[0];
    EXPECT_GT(n0.y, 0.9f);
    EXPECT_LT(n0.z, 0.0f);
}

// Each edit breaks one rule on a fresh square with 4 vertices and 6 indices. The edit must be
// refused as a whole: exactly one log line, and the same counts and index list afterwards.
TEST(Mesh, BadContentLogsOneLineAndLeavesTheMeshAsItWas) {
    struct Case {
        const char* what;
        std::function<void(Mesh&)> edit;
    };
    const std::vector<Case> cases = {
        {"normals of the wrong length", [](Mesh& m) { m.setNormals(std::vector<Vector3>(3)); }},
        {"colours of the wrong length", [](Mesh& m) { m.setColors(std::vector<Color>(5)); }},
        {"uv of the wrong length", [](Mesh& m) { m.setUv(std::vector<Vector2>(1)); }},
        {"an index past the vertices",
         [](Mesh& m) {
             m.setTriangles({0, 1, 4});
         }},
        {"a negative index",
         [](Mesh& m) {
             m.setTriangles({0, -1, 2});
         }},
        {"an index count not a multiple of 3",
         [](Mesh& m) {
             m.setTriangles({0, 1});
         }},
        {"sub-meshes not covering the list",
         [](Mesh& m) {
             m.setTriangles({0, 1, 2, 0, 2, 3}, {{0, 3}});
         }},
        {"appended triangles past the vertices",
         [](Mesh& m) {
             m.appendTriangles(std::vector<int>{0, 1, 9});
         }},
        {"a blend shape of the wrong length", [](Mesh& m) { m.addBlendShape("squeeze", std::vector<Vector3>(2)); }},
        {"appended vertices without the colours the mesh has",
         [](Mesh& m) {
             // These colours fit and are accepted. The log is cleared after them so that the
             // single line counted below belongs to the append.
             m.setColors(std::vector<Color>(4));
             Log::clear();
             const Vector3 p[1] = {};
             m.appendVertices(p, {}, {}, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log::setEcho(nullptr);
        Log::clear();
        Mesh mesh = square();
        c.edit(mesh);
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_EQ(mesh.vertexCount(), 4);
        EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
        EXPECT_EQ(mesh.blendShapeCount(), 0);
        EXPECT_EQ(mesh.subMeshCount(), 1);
    }
}

TEST(Mesh, NewVertexCountDropsOnlyWhatNoLongerFits) {
    Mesh mesh = square();
    mesh.recalculateNormals();
    mesh.addBlendShape("lift", std::vector<Vector3>(4, Vector3::up()));

    // Normals and blend shapes hold one entry per vertex, so 4 of them cannot serve 6 vertices.
    // Indices only need to stay below the count, and the highest is 3.
    mesh.setVertices(std::vector<Vector3>(6));
    EXPECT_TRUE(mesh.normals().empty());
    EXPECT_EQ(mesh.blendShapeCount(), 0);
    EXPECT_EQ(mesh.triangleCount(), 2) << "every index still names a vertex";

    // With two vertices left only indices 0 and 1 are valid, and both triangles use corner 2.
    mesh.setVertices(std::vector<Vector3>(2));
    EXPECT_EQ(mesh.triangleCount(), 0);
}

TEST(Mesh, SubMeshesSplitTheIndexList) {
    Mesh mesh = square();
    // A sub-mesh is a start and a count in indices. A list set without sub-meshes gets a single
    // one over all of it.
    EXPECT_EQ(mesh.subMeshes(), (std::vector<platform::SubMesh>{{0, 6}}));
    mesh.setTriangles({0, 1, 2, 0, 2, 3}, {{0, 3}, {3, 3}});
    EXPECT_EQ(mesh.subMeshCount(), 2);
    mesh.appendTriangles(std::vector<int>{1, 2, 3});
    // Appended indices join the last sub-mesh, whose count grows from 3 to 6, so the sub-meshes
    // still cover the whole list.
    EXPECT_EQ(mesh.subMeshes(), (std::vector<platform::SubMesh>{{0, 3}, {3, 6}}));
}

using MeshFilterTest = testing_support::EngineTest;

TEST_F(MeshFilterTest, MeshCopiesTheSharedMeshOnFirstAccessOnly) {
    auto shared = std::make_shared<Mesh>(square());
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    auto* filterA = a->addComponent<MeshFilter>();
    auto* filterB = b->addComponent<MeshFilter>();
    filterA->setSharedMesh(shared);
    filterB->setSharedMesh(shared);

    // From this call on the filter's shared mesh is the copy too, so edits through it reach
    // neither the original nor the second filter.
    const platform::MeshPtr own = filterA->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filterA->mesh(), own) << "the second access returns the same copy";
    EXPECT_EQ(filterA->sharedMesh(), own);
    own->setVertex(0, {9, 9, 9});
    EXPECT_EQ(shared->vertices()[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(filterB->sharedMesh(), shared);

    filterA->setSharedMesh(shared);
    EXPECT_NE(filterA->mesh(), own) << "a new shared mesh gets a fresh copy";
}

TEST_F(MeshFilterTest, RendererBoundsAreTheMeshBoundsInWorldSpace) {
    GameObject* object = GameObject::create("slime");
    object->transform().setPosition({10, 0, 0});
    object->transform().setLocalScale({2, 2, 2});
    object->addComponent<MeshFilter>()->setSharedMesh(std::make_shared<Mesh>(square()));
    auto* renderer = object->addComponent<MeshRenderer>();
    // Corners 0 and 1 on x become 0 * 2 + 10 = 10 and 1 * 2 + 10 = 12; y is only scaled, to 0 and
    // 2.
    const Bounds world = renderer->bounds();
    EXPECT_TRUE(platform::approxEqual(world.min(), {10, 0, 0}));
    EXPECT_TRUE(platform::approxEqual(world.max(), {12, 2, 0}));
}

} // namespace
