/*
 * Checks the tube mesh built around a spline, first through the builder alone and then through the
 * component that runs it each frame. The builder keeps state between updates: it asks how far back
 * the spline changed, redoes the mesh from there and leaves earlier rings alone. The tests
 * therefore compare incremental results with a full rebuild and look at the mesh's dirty range and
 * change count. The component tests cover when updates happen and who owns the mesh.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/kits/TubeMeshBuilder.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <cmath>
#include <vector>

using platform::Color;
using platform::Mesh;
using platform::MeshChannel;
using platform::Spline;
using platform::SplinePoint;
using platform::SplineSpace;
using platform::TubeDef;
using platform::TubeMeshBuilder;
using platform::Vector3;

namespace {

// A wandering strand like the one a pour leaves: one point per step, sizes and colours varying.
SplinePoint strandPoint(int i) {
    SplinePoint p;
    const float t = static_cast<float>(i);
    // x advances by 0.05 per step, so neighbouring points never coincide and each segment has a
    // direction.
    p.position = {0.05f * t, 0.02f * std::sin(t * 0.7f), 0.03f * std::cos(t * 0.3f)};
    // The size stays between 0.02 and 0.04, so no ring shrinks to a point.
    p.size = 0.03f + 0.01f * std::sin(t);
    p.color = Color{0.5f + 0.5f * std::sin(t), 0.5f, 1.0f, 1.0f};
    return p;
}

// Triangle indices must match exactly, while vertex data may differ by rounding. The count check
// comes first because the loop indexes both meshes by a's count. A failed ASSERT leaves only this
// helper, so the calling test goes on.
void expectSameMesh(const Mesh& a, const Mesh& b) {
    ASSERT_EQ(a.vertexCount(), b.vertexCount());
    ASSERT_EQ(a.triangles(), b.triangles());
    for (int i = 0; i < a.vertexCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        ASSERT_TRUE(platform::approxEqual(a.vertices()[k], b.vertices()[k], 1e-5f)) << "vertex " << i;
        ASSERT_TRUE(platform::approxEqual(a.normals()[k], b.normals()[k], 1e-5f)) << "normal " << i;
        ASSERT_TRUE(platform::approxEqual(a.colors()[k], b.colors()[k], 1e-5f)) << "colour " << i;
        ASSERT_TRUE(platform::approxEqual(a.uv()[k], b.uv()[k], 1e-4f)) << "uv " << i;
    }
}

TEST(TubeMesh, VertexAndTriangleCountsFollowThePoints) {
    struct Case {
        int points;
        bool caps;
        int vertices;
        int triangles;
    };
    // 6 sides, 3 samples per segment: (n - 1) x 3 + 1 rings of 7 vertices, 12 triangles between rings,
    // and with caps two discs of 7 vertices and 6 triangles each.
    const Case cases[] = {
        {0, true, 0, 0},
        {1, true, 0, 0},
        {2, false, 4 * 7, 3 * 12},
        {2, true, 6 * 7, 3 * 12 + 12},
        {5, true, 15 * 7, 12 * 12 + 12},
        {40, false, 118 * 7, 117 * 12},
    };
    // For 5 points with caps: 4 x 3 + 1 = 13 rings plus 2 discs give 15 x 7 vertices, and 12 gaps
    // plus the discs give 12 x 12 + 12 triangles. Fewer than two points have no segment and give
    // an empty mesh, even with caps.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, caps " << c.caps);
        TubeMeshBuilder builder(TubeDef{.sides = 6, .samplesPerSegment = 3, .caps = c.caps});
        Spline spline;
        Mesh mesh;
        for (int i = 0; i < c.points; ++i) {
            spline.setPoint(i, strandPoint(i));
        }
        builder.update(spline, mesh);
        EXPECT_EQ(mesh.vertexCount(), c.vertices);
        EXPECT_EQ(mesh.triangleCount(), c.triangles);
        // The predicted counts must agree with the built mesh, since other tests here use them as
        // the expected size.
        EXPECT_EQ(builder.vertexCountFor(c.points), c.vertices);
        EXPECT_EQ(builder.triangleCountFor(c.points), c.triangles);
    }
}

TEST(TubeMesh, ExtendingPointByPointEqualsAFullRebuild) {
    for (const bool caps : {true, false}) {
        SCOPED_TRACE(caps ? "caps" : "open");
        const TubeDef def{.sides = 5, .samplesPerSegment = 2, .caps = caps};
        // One builder and one mesh live through the whole loop, so each update works on what the
        // one before it left behind.
        TubeMeshBuilder growing(def);
        Spline spline;
        Mesh mesh;
        for (int i = 0; i < 25; ++i) {
            spline.setPoint(i, strandPoint(i));
            growing.update(spline, mesh);
            EXPECT_EQ(mesh.vertexCount(), growing.vertexCountFor(i + 1));
        }
        // Segment 22 runs from point 22 to 23 and had used a mirrored neighbour in place of point
        // 24; segment 23 is new. Hence 24 - 2 = 22.
        EXPECT_EQ(growing.lastRebuiltSegment(), 22) << "appending point 24 redoes segments 22 and 23 only";

        // A point edited in the middle redoes from two segments before it.
        SplinePoint moved = strandPoint(10);
        moved.position.y += 0.2f;
        moved.size = 0.08f;
        spline.setPoint(10, moved);
        growing.update(spline, mesh);
        // Segment 8 joins points 8 and 9 but takes point 10 as its outer neighbour, so it is the
        // first one the edit bends.
        EXPECT_EQ(growing.lastRebuiltSegment(), 8);

        // A new builder has no earlier state to reuse, so its mesh serves as the reference for the
        // patched one.
        TubeMeshBuilder fresh(def);
        Mesh reference;
        fresh.update(spline, reference);
        expectSameMesh(mesh, reference);
    }
}

TEST(TubeMesh, ExtensionLeavesTheEarlierVerticesClean) {
    TubeMeshBuilder builder(TubeDef{.sides = 4, .samplesPerSegment = 2, .caps = true});
    Spline spline;
    Mesh mesh;
    for (int i = 0; i < 10; ++i) {
        spline.setPoint(i, strandPoint(i));
    }
    builder.update(spline, mesh);
    // The first build marks the whole mesh dirty; without this reset the range below would start
    // at 0.
    mesh.clearDirty();
    spline.setPoint(10, strandPoint(10));
    builder.update(spline, mesh);
    // Segment 8 on is redone: its first ring is ring 16, after the 5-vertex start cap.
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices).begin, 5 + 16 * 5);
    // The range runs to the end because the end cap sits behind the rings and moves when they
    // grow. Here it is 85 to 115: 21 rings and 2 caps of 5 vertices each.
    EXPECT_EQ(mesh.dirtyRange(MeshChannel::Vertices).end, mesh.vertexCount());

    // A second update with the same spline must not touch the mesh at all, as even rewriting equal
    // values would raise the change count.
    const auto before = mesh.changeCount();
    builder.update(spline, mesh);
    EXPECT_EQ(mesh.changeCount(), before) << "nothing changed, nothing rebuilt";
}

TEST(TubeMesh, RingsWrapThePointsAtTheirSizeAndColourFacingOutward) {
    // One sample per segment leaves just two rings, one at each point, so their colours can be
    // compared exactly without any blending.
    TubeMeshBuilder builder(TubeDef{.sides = 8, .samplesPerSegment = 1, .sizeScale = 2.0f, .caps = true});
    Spline spline;
    SplinePoint a;
    a.size = 0.5f;
    a.color = Color::red();
    SplinePoint b = a;
    b.position = {0, 0, 4};
    b.color = Color::blue();
    spline.setPoints({a, b});
    Mesh mesh;
    builder.update(spline, mesh);

    const int ring0 = 9; // after the start cap
    // A ring has sides + 1 = 9 vertices, so the second ring starts 9 after the first.
    for (int j = 0; j < 9; ++j) {
        const Vector3 v = mesh.vertices()[static_cast<std::size_t>(ring0 + j)];
        // The tube runs along z, so the distance from the axis is the length of (x, y): 0.5 x 2 =
        // 1.
        EXPECT_NEAR(std::hypot(v.x, v.y), 1.0f, 1e-5f) << "radius = size x sizeScale";
        EXPECT_NEAR(v.z, 0.0f, 1e-6f);
        EXPECT_EQ(mesh.colors()[static_cast<std::size_t>(ring0 + j)], Color::red());
        EXPECT_EQ(mesh.colors()[static_cast<std::size_t>(ring0 + 9 + j)], Color::blue());
    }
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    // The middle of the axis. The capped tube is convex, so seen from this inner point each
    // outward face, caps included, has a positive dot product.
    const Vector3 centre{0, 0, 2};
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vector3 p = v[static_cast<std::size_t>(t[i])];
        const Vector3 face =
            Vector3::cross(v[static_cast<std::size_t>(t[i + 1])] - p, v[static_cast<std::size_t>(t[i + 2])] - p);
        ASSERT_GT(Vector3::dot(face, p - centre), 0.0f) << "triangle " << i / 3 << " faces inward";
        // The stored normal must lie on the same side as the winding, or the surface would be lit
        // from the wrong side.
        ASSERT_GT(Vector3::dot(face, mesh.normals()[static_cast<std::size_t>(t[i])]), 0.0f);
    }
}

class TubeGeneratorTest : public testing_support::EngineTest {
protected:
    TubeGeneratorTest() {
        auto* object = platform::GameObject::create("strand");
        spline = object->addComponent<platform::SplineComponent>();
        tube = object->addComponent<platform::TubeGenerator>();
        tube->setDef(TubeDef{.sides = 4, .samplesPerSegment = 2});
    }

    // Passing the current count as the index appends. The object still stands at the origin when
    // points are added, so world and local coordinates agree.
    void addPoints(int count) {
        for (int i = 0; i < count; ++i) {
            spline->setPoint(spline->pointCount(), strandPoint(spline->pointCount()), SplineSpace::World);
        }
    }

    platform::SplineComponent* spline = nullptr;
    platform::TubeGenerator* tube = nullptr;
};

TEST_F(TubeGeneratorTest, FollowsItsSplineOnlyWhileBothAreEnabled) {
    addPoints(5);
    frames(1);
    ASSERT_NE(tube->tubeMesh(), nullptr);
    EXPECT_EQ(tube->tubeMesh()->vertexCount(), tube->builder().vertexCountFor(5));

    spline->setEnabled(false);
    // A switched-off spline still accepts points; only the tube's per-frame following stops.
    addPoints(3);
    frames(2);
    EXPECT_EQ(tube->tubeMesh()->vertexCount(), tube->builder().vertexCountFor(5)) << "the strand stopped following";

    spline->setEnabled(true);
    frames(1);
    EXPECT_EQ(tube->tubeMesh()->vertexCount(), tube->builder().vertexCountFor(8)) << "and catches up when on again";

    tube->setEnabled(false);
    addPoints(1);
    frames(1);
    EXPECT_EQ(tube->tubeMesh()->vertexCount(), tube->builder().vertexCountFor(8));
    // Goes straight to the generator, without a frame and although the generator is switched off:
    // 5 + 3 + 1 = 9 points.
    spline->rebuild();
    EXPECT_EQ(tube->tubeMesh()->vertexCount(), tube->builder().vertexCountFor(9)) << "rebuild() updates at once";
}

TEST_F(TubeGeneratorTest, TheMeshIsTheFiltersOwnAndMovesWithTheObject) {
    addPoints(4);
    frames(1);
    auto* filter = tube->gameObject().getComponent<platform::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->hasOwnMesh());
    // Copied by value, so the comparison holds even if the mesh were to replace its vertex
    // storage.
    const Vector3 first = filter->sharedMesh()->vertices()[0];
    tube->transform().setPosition({0, -0.3f, 0});
    frames(1);
    EXPECT_EQ(filter->sharedMesh()->vertices()[0], first) << "local points: moving the object needs no rebuild";
}

} // namespace
