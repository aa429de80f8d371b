/*
 * Checks the generated primitive meshes for size, centring, unit normals and outward winding, and
 * the blend shape that squeezes a mesh toward its y axis.
 */
#include "assets/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using platform::Mesh;
using platform::MeshPtr;
using platform::Vector3;

namespace {

// Pairs a generator with the bounds expected from its default arguments.
struct Shape {
    const char* name;
    std::function<MeshPtr()> make;
    Vector3 size;
};

TEST(PrimitiveMeshes, ShapesHaveTheirUnitSizesAndFaceOutward) {
    const std::vector<Shape> shapes = {
        {"box", [] { return slime::assets::makeBox(); }, {1, 1, 1}},
        {"sphere", [] { return slime::assets::makeSphere(); }, {1, 1, 1}},
        {"capsule", [] { return slime::assets::makeCapsule(); }, {1, 2, 1}},
        {"cylinder", [] { return slime::assets::makeCylinder(); }, {1, 2, 1}},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const MeshPtr mesh = shape.make();
        ASSERT_GT(mesh->triangleCount(), 0);
        EXPECT_TRUE(platform::approxEqual(mesh->bounds().size(), shape.size, 1e-4f));
        EXPECT_TRUE(platform::approxEqual(mesh->bounds().center, {0, 0, 0}, 1e-4f));
        // The loops below index normals by vertex index, so a shorter array must stop the test
        // here.
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
        for (const Vector3& n : mesh->normals()) {
            EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f);
        }
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        int inward = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[i])];
            const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
            const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
            // The cross product's direction follows the winding order. On the box side at x = 0.5,
            // for instance, its x must be positive. A triangle without area gives a zero vector
            // and counts as inward, because the tests below use <= 0.
            const Vector3 face = Vector3::cross(b - a, c - a);
            // Every shape is convex around the origin: a front face looks away from it.
            if (Vector3::dot(face, (a + b + c) / 3.0f) <= 0.0f ||
                Vector3::dot(face, mesh->normals()[static_cast<std::size_t>(t[i])]) <= 0.0f) {
                ++inward;
            }
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(PrimitiveMeshes, SqueezeShapePullsVerticesToTheAxis) {
    const MeshPtr mesh = slime::assets::makeCylinder(8);
    const int index = slime::assets::addSqueezeBlendShape(*mesh, "squeeze", 0.5f);
    ASSERT_EQ(index, 0);
    const Vector3 rim = mesh->vertices()[0];
    // Blend shapes store offsets, not positions, so the delta is added to the base vertex for full
    // weight.
    const Vector3 moved = rim + mesh->blendShape(0).deltaVertices[0];
    // A cylinder 1 wide has a radius of 0.5, and a squeeze of 0.5 leaves 0.25. Distance is
    // measured in x and z only, since the height must not change.
    EXPECT_NEAR(std::hypot(moved.x, moved.z), 0.25f, 1e-5f);
    EXPECT_EQ(moved.y, rim.y);
}

} // namespace
