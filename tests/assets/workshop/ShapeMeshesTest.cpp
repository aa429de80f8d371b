// The shape makers give closed, outward solids of the documented size, for every option the models
// use (creases, ovals, spiral ridges, concave outlines, bevels), and the contact shadow fades out.

#include "assets/workshop/MeshChecks.h"

#include "assets/MeshBuilder.h"
#include "assets/PrimitiveMeshes.h"
#include "assets/workshop/PieceModels.h"
#include "assets/workshop/ShapeMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using namespace slime::assets;
using namespace slime::assets::workshop;
using platform::MeshPtr;
using platform::Vector3;

// One shape to build and the bounding box it must fill. The maker is a function, so the mesh is
// built inside the loop, under the trace that names the case.
struct ShapeCase {
    const char* name;
    std::function<MeshPtr()> make;
    Vector3 min;
    Vector3 max;
};

// Outline from bottom to top as radius, then height. It starts and ends at radius 0, which closes
// the solid at both ends. The true flag marks the shoulder at height 0.24 as a crease, which the
// crease test below relies on.
const std::vector<ProfilePoint> kBottle{{0.0f, 0.0f},         {0.1f, 0.0f},  {0.12f, 0.02f}, {0.12f, 0.2f},
                                        {0.05f, 0.24f, true}, {0.04f, 0.3f}, {0.0f, 0.3f}};

const std::vector<ProfilePoint> kHorn{{0.0f, 0.0f},   {0.045f, 0.0f}, {0.042f, 0.03f},  {0.032f, 0.09f},
                                      {0.02f, 0.15f}, {0.008f, 0.2f}, {0.002f, 0.222f}, {0.0f, 0.224f}};

// Each shape goes through the same two checks: inspect() welds its vertices and judges closure,
// winding and normals, then the bounds are compared axis by axis. A shape can pass one and fail
// the other, for example a sound solid of the wrong size.
TEST(WorkshopShapes, EveryShapeIsAClosedOutwardSolidOfItsSize) {
    const std::vector<ShapeCase> cases = {
        {"lathe", [] { return makeLathe("l", kBottle); }, {-0.12f, 0, -0.12f}, {0.12f, 0.3f, 0.12f}},
        {"oval lathe",
         [] { return makeLathe("o", kBottle, {.segments = 20, .scaleX = 1.0f, .scaleZ = 0.5f}); },
         {-0.12f, 0, -0.06f},
         {0.12f, 0.3f, 0.06f}},
        {"eight-sided lathe",
         [] { return makeLathe("e", kBottle, {.segments = 8}); },
         {-0.12f, 0, -0.12f},
         {0.12f, 0.3f, 0.12f}},
        {"ridged lathe",
         [] { return makeLathe("r", kHorn, {.segments = 20, .ridges = 2, .ridgeDepth = 0.2f, .ridgeTurns = 3}); },
         {-0.05f, 0, -0.05f},
         {0.05f, 0.224f, 0.05f}},
        {"rounded box",
         [] {
             return makeRoundedBox("b", {0.6f, 0.2f, 0.4f}, 0.05f, 3);
         },
         {-0.3f, -0.1f, -0.2f},
         {0.3f, 0.1f, 0.2f}},
        {"fully rounded box",
         [] {
             // The radius is half of every side, so no flat part is left between the rounded
             // corners. Zero-area triangles left there would be reported, because inspect() counts
             // a normal as backward when its dot product with the face is zero.
             return makeRoundedBox("b", {0.2f, 0.2f, 0.2f}, 0.1f, 2);
         },
         {-0.1f, -0.1f, -0.1f},
         {0.1f, 0.1f, 0.1f}},
        {"heart extrusion",
         [] { return makeExtrusion("h", heartOutline(48), {.height = 0.2f, .bevel = 0.03f, .bevelSegments = 3}); },
         {-0.5f, 0, -0.45f},
         {0.5f, 0.2f, 0.45f}},
        {"star extrusion",
         [] { return makeExtrusion("s", starOutline(0.5f, 0.04f, 4), {.height = 0.1f, .bevel = 0.02f}); },
         {-0.4755f, 0, -0.4045f},
         {0.4755f, 0.1f, 0.5f}},
        {"sharp extrusion",
         [] { return makeExtrusion("p", starOutline(0.4f, 0.001f, 1), {.height = 0.1f, .bevel = 0.0f}); },
         {-0.475f, 0, -0.405f},
         {0.475f, 0.1f, 0.5f}},
        {"torus arc",
         [] {
             // The arc runs from 200 to 340 degrees through the bottom of the circle. Its lowest
             // point is -(0.5 + 0.1) = -0.6, its half width 0.6 * cos 20 = 0.564, its top -0.4 *
             // sin 20 = -0.137. The six-sided tube reaches only 0.1 * sin 60 = 0.087 in depth.
             // Being an arc, it passes as closed only if both ends are capped.
             MeshBuilder b;
             addTorusArc(b, 0.5f, 0.1f, 200, 340, 10, 6);
             return b.finish("t");
         },
         {-0.564f, -0.6f, -0.087f},
         {0.564f, -0.137f, 0.087f}},
        {"brilliant gem", [] { return gemMesh(GemCut::Brilliant); }, {-0.06f, 0, -0.06f}, {0.06f, 0.087f, 0.06f}},
        {"heart gem", [] { return gemMesh(GemCut::Heart); }, {-0.06f, 0, -0.055f}, {0.06f, 0.087f, 0.055f}},
        {"star piece", [] { return starMesh(); }, {-0.057f, 0, -0.0485f}, {0.057f, 0.042f, 0.06f}},
        {"cube piece", [] { return cubeMesh(); }, {-0.06f, 0, -0.06f}, {0.06f, 0.12f, 0.06f}},
        {"sphere", [] { return makeSphere(12, 8); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {"capsule", [] { return makeCapsule(16, 4); }, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshPtr mesh = c.make();
        ASSERT_GT(mesh->triangleCount(), 0);
        const workshop_test::MeshReport report = workshop_test::inspect(*mesh);
        EXPECT_TRUE(workshop_test::isSoundSolid(report)) << report.summary();
        const platform::Bounds box = mesh->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            const auto at = [axis](Vector3 v) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
            // The slack of 0.012 absorbs facets, rounding and ridges. The horn, for instance, has
            // a widest profile radius of 0.045 against an expected 0.05, and anything from 0.038
            // to 0.062 passes.
            EXPECT_NEAR(at(box.min()), at(c.min), 0.012f) << "axis " << axis;
            EXPECT_NEAR(at(box.max()), at(c.max), 0.012f) << "axis " << axis;
        }
    }
}

TEST(WorkshopShapes, ACreaseKeepsAHardEdgeWhileTheRestStaysSmooth) {
    const MeshPtr mesh = makeLathe("l", kBottle, {.segments = 16});
    // Collects the different normals found at one position. Vertices that repeat both position and
    // normal count once, so a doubled seam does not look like a crease.
    const auto normalsAt = [&](Vector3 place) {
        std::vector<Vector3> found;
        for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
            if ((mesh->vertices()[i] - place).sqrMagnitude() < 1e-10f) {
                const Vector3 n = mesh->normals()[i];
                if (std::none_of(found.begin(), found.end(),
                                 [&](Vector3 f) { return (f - n).sqrMagnitude() < 1e-8f; })) {
                    found.push_back(n);
                }
            }
        }
        return found;
    };
    const std::vector<Vector3> shoulder = normalsAt({0.05f, 0.24f, 0.0f});
    ASSERT_EQ(shoulder.size(), 2U) << "the crease has a normal for each side";
    // The profile's segments meeting here have normals of about (0.50, 0.87) and (0.99, 0.16),
    // whose dot product is about 0.63. Blended normals would come out nearly equal and exceed 0.9.
    EXPECT_LT(Vector3::dot(shoulder[0], shoulder[1]), 0.9f);
    const std::vector<Vector3> side = normalsAt({0.12f, 0.2f, 0.0f});
    ASSERT_EQ(side.size(), 1U) << "a smooth point has one";
    EXPECT_GT(side[0].x, 0.5f) << "pointing out";
}

TEST(WorkshopShapes, MeshBuilderKeepsSubMeshesAndMirrorsWithoutTurningInsideOut) {
    MeshBuilder part;
    addRoundedBox(part, {0.2f, 0.1f, 0.3f}, 0.02f, 1);
    MeshBuilder b;
    b.append(part, platform::Matrix4x4::trs({1, 0, 0}, platform::Quaternion::euler(0, 30, 0), {1, 1, 1}));
    b.beginSubMesh();
    // A scale with one negative axis mirrors the part, so its triangles must be wound the other
    // way to keep facing out. The stretch by 2 also means normals cannot simply be scaled like
    // positions.
    b.append(part, platform::Matrix4x4::trs({-1, 0, 0}, platform::Quaternion::euler(0, 0, 0), {-1, 2, 1}));
    const MeshPtr mesh = b.finish("two");
    ASSERT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->subMeshes()[0].indexCount, mesh->subMeshes()[1].indexCount);
    // Both copies are measured together; they stand apart, so welding never joins them. If the
    // mirrored one stayed inside out, its doubled volume would outweigh the first, roughly 0.006 -
    // 0.012, and the total would be negative.
    const workshop_test::MeshReport report = workshop_test::inspect(*mesh);
    EXPECT_TRUE(workshop_test::isSoundSolid(report)) << report.summary();
}

TEST(WorkshopShapes, ShadowDiscFadesFromItsCentreToNothingAtTheRim) {
    const MeshPtr disc = makeShadowDisc(16, 4);
    const auto& v = disc->vertices();
    const auto& c = disc->colors();
    for (std::size_t i = 0; i < v.size(); ++i) {
        const float r = std::sqrt(v[i].x * v[i].x + v[i].z * v[i].z);
        if (r < 1e-6f) {
            // Opaque at the centre and clear at the rim, whose radius is 0.5; the test for r above
            // 0.499 allows for float rounding.
            EXPECT_FLOAT_EQ(c[i].a, 1.0f);
        } else if (r > 0.499f) {
            EXPECT_FLOAT_EQ(c[i].a, 0.0f);
        }
        EXPECT_FLOAT_EQ(v[i].y, 0.0f);
    }
    for (const Vector3& n : disc->normals()) {
        EXPECT_EQ(n, Vector3::up());
    }
    // A disc is an open surface, so isSoundSolid() does not apply. With the normals known to point
    // up, agreement between normals and winding proves the triangles face up too.
    EXPECT_EQ(workshop_test::inspect(*disc).backwardNormals, 0) << "the disc faces up";
}

} // namespace
