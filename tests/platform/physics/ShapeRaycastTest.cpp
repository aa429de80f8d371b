/*
 * Casts rays at box, sphere, capsule and mesh colliders that are scaled, turned, offset or
 * parented, and compares the hit with values worked out by hand. Each test walks a table: build
 * one object centred at world (0, 0, 5), cast one ray, compare, destroy. No frame runs between
 * building and casting, so a query has to see colliders and transforms as they stand at that
 * moment.
 */
#include "PhysicsTestSupport.h"

#include "platform/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

class ShapeRaycast : public PhysicsTest {};

// One box and one ray: euler and scale are local to a parent that only scales, while the ray and
// the expected point and normal are in world space.
struct BoxCase {
    const char* name;
    Vector3 euler;
    Vector3 scale;
    Vector3 parentScale;
    Vector3 origin;
    Vector3 direction;
    Vector3 point;
    Vector3 normal;
};

// A unit box whose centre ends up at world (0, 0, 5).
TEST_F(ShapeRaycast, HitPointAndNormalOnTurnedScaledBoxes) {
    const float r = std::sqrt(0.5f);
    // The expected points come from half extents. Turning the 2-long box by 90 degrees about y
    // lays its half length of 1 along z, so the hit is at 5 - 1 = 4. The diamond has a half
    // diagonal of sqrt(2), and at y = 0.5 its upper left face has moved in to x = 0.5 - sqrt(2).
    // Tipped by 30 degrees, the ray meets the bottom face 0.5 / sin 30 = 1 before the centre; the
    // front face is 0.5 / cos 30 = 0.58 before it unstretched, but 1.15 when stretched. The later
    // entry wins.
    const BoxCase cases[] = {
        {"scaled along x, then turned to face z",
         {0, 90, 0},
         {2, 1, 1},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 4},
         {0, 0, -1}},
        {"same box from the side", {0, 90, 0}, {2, 1, 1}, {1, 1, 1}, {-5, 0, 5}, {1, 0, 0}, {-0.5f, 0, 5}, {-1, 0, 0}},
        {"diamond turned about z",
         {0, 0, 45},
         {2, 2, 2},
         {1, 1, 1},
         {-5, 0.5f, 5},
         {1, 0, 0},
         {0.5f - std::sqrt(2.0f), 0.5f, 5},
         {-r, r, 0}},
        {"tall box laid on its side",
         {0, 0, 90},
         {1, 3, 1},
         {1, 1, 1},
         {-5, 0, 5},
         {1, 0, 0},
         {-1.5f, 0, 5},
         {-1, 0, 0}},
        // Stretched, the box is entered through its tipped bottom face rather than its front.
        {"tipped forward and stretched along z",
         {30, 0, 0},
         {1, 1, 2},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 4},
         {0, -std::cos(Mathf::kPi / 6), -0.5f}},
        {"tipped forward",
         {30, 0, 0},
         {1, 1, 1},
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 1},
         {0, 0, 5 - 0.5f / std::cos(Mathf::kPi / 6)},
         {0, 0.5f, -std::cos(Mathf::kPi / 6)}},
        {"under a scaled parent", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 0, -1}},
    };
    for (const BoxCase& c : cases) {
        GameObject* parent = GameObject::create("parent");
        parent->transform().setLocalScale(c.parentScale);
        GameObject* o = GameObject::create("box", &parent->transform());
        // The parent's scale multiplies this offset, so it is divided out first: under scale 2 the
        // local z is 2.5, which ends up at 5.
        o->transform().setLocalPosition(Vector3{0, 0, 5 / c.parentScale.z});
        o->transform().setLocalEulerAngles(c.euler);
        o->transform().setLocalScale(c.scale);
        o->addComponent<BoxCollider>();

        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Ray(c.origin, c.direction), hit)) << c.name;
        EXPECT_TRUE(approxEqual(hit.point, c.point, 1e-4f))
            << c.name << ": point " << hit.point.x << ", " << hit.point.y << ", " << hit.point.z;
        EXPECT_TRUE(approxEqual(hit.normal, c.normal, 1e-4f))
            << c.name << ": normal " << hit.normal.x << ", " << hit.normal.y << ", " << hit.normal.z;
        EXPECT_NEAR(hit.distance, Vector3::distance(c.origin, c.point), 1e-4f) << c.name;
        destroy(parent);
        // The destroyed parent and its box go at the end of this frame; otherwise the old box
        // could block the next case's ray.
        frames(1);
    }
}

// build adds the collider to an object already placed at (0, 0, 5). When hits is false, point and
// normal are not looked at; eps applies to the point, and ten times eps to the normal.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    Vector3 point;
    Vector3 normal;
    float eps = 1e-4f;
};

std::shared_ptr<Mesh> slantedQuad() {
    // The plane z = x in the mesh's own space; its front faces -z (corners clockwise seen from there).
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{-1, -1, -1}, {-1, 1, -1}, {1, 1, 1}, {1, -1, 1}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// A quad 0.002 across facing -z: a cell of a finely tessellated mesh, whose cross products are tiny.
std::shared_ptr<Mesh> tinyQuad() {
    auto mesh = std::make_shared<Mesh>();
    // The edges are 0.002 long, so their cross product is only about 4e-6 long; a normalize that
    // took such a length for zero would lose the normal.
    mesh->setVertices({{-0.001f, -0.001f, 0}, {-0.001f, 0.001f, 0}, {0.001f, 0.001f, 0}, {0.001f, -0.001f, 0}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<Mesh> cubeCorners() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the signs of x, y and z: i = 5 gives (1, -1, 1).
        corners.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    }
    mesh->setVertices(corners);
    // This single triangle lies in the plane z = -1. The convex case's ray runs along x at local z
    // = 0 and can never meet it, so a hit there proves that the hull of all eight corners is used.
    mesh->setTriangles({0, 2, 1});
    return mesh;
}

// Each shape's centre ends up at world (0, 0, 5).
TEST_F(ShapeRaycast, SpheresCapsulesAndMeshesHitWhereTheirScaledShapesAre) {
    const ShapeCase cases[] = {
        {"sphere grows with the largest scale",
         [](GameObject& o) {
             // The radius of 0.5 grows by the largest factor, 2, to 1, which puts the near side at
             // z = 4.
             o.transform().setLocalScale({1, 2, 1});
             o.addComponent<SphereCollider>();
         },
         {0, 0, 0},
         {0, 0, 1},
         true,
         {0, 0, 4},
         {0, 0, -1}},
        {"capsule along x, hit on its end",
         [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->setDirection(CapsuleDirection::X);
             // Height counts the round ends, so 4 reaches from x = -2 to x = 2.
             c->setHeight(4);
         },
         {-5, 0, 5},
         {1, 0, 0},
         true,
         {-2, 0, 5},
         {-1, 0, 0}},
        {"capsule along x, hit on its side",
         [](GameObject& o) {
             auto* c = o.addComponent<CapsuleCollider>();
             c->setDirection(CapsuleDirection::X);
             // The straight part spans x = -1.5 to 1.5, so a ray at x = 1 meets the side, at the
             // radius of 0.5, and not a cap.
             c->setHeight(4);
         },
         {1, 5, 5},
         {0, -1, 0},
         true,
         {1, 0.5f, 5},
         {0, 1, 0}},
        {"capsule with its centre offset",
         [](GameObject& o) {
             o.addComponent<CapsuleCollider>()->setCenter({0, 0, -1});
         },
         {0, 0, 0},
         {0, 0, 1},
         true,
         {0, 0, 3.5f},
         {0, 0, -1}},
        {"slanted mesh stretched along z",
         [](GameObject& o) {
             // Stretching turns the plane z = x into z = 2x, whose normal is along (2, 0, -1).
             // Scaling the old normal (1, 0, -1) like a point would give (1, 0, -2), so normals
             // have to be divided by the scale instead.
             o.transform().setLocalScale({1, 1, 2});
             o.addComponent<MeshFilter>()->setSharedMesh(slantedQuad());
             // The collider gets no mesh of its own here and has to take the one from the
             // MeshFilter.
             o.addComponent<MeshCollider>();
         },
         {0, 0, 0},
         {0, 0, 1},
         true,
         {0, 0, 5},
         Vector3{2, 0, -1}.normalized()},
        {"tiny triangles on a scaled-up mesh still give a unit normal",
         [](GameObject& o) {
             o.transform().setLocalScale({10, 10, 10});
             o.addComponent<MeshCollider>()->setSharedMesh(tinyQuad());
         },
         {0, 0, 0},
         {0, 0, 1},
         true,
         {0, 0, 5},
         {0, 0, -1}},
        {"mesh seen from behind",
         [](GameObject& o) { o.addComponent<MeshCollider>()->setSharedMesh(slantedQuad()); },
         {0, 0, 10},
         {0, 0, -1},
         false,
         {},
         {}},
        {"convex mesh uses the hull of its vertices",
         [](GameObject& o) {
             auto* c = o.addComponent<MeshCollider>();
             c->setSharedMesh(cubeCorners());
             c->setConvex(true);
         },
         {-5, 0.3f, 5},
         {1, 0, 0},
         true,
         {-1, 0.3f, 5},
         {-1, 0, 0},
         0.03f},
    };
    for (const ShapeCase& c : cases) {
        GameObject* o = GameObject::create("shape");
        o->transform().setPosition({0, 0, 5});
        c.build(*o);
        RaycastHit hit;
        ASSERT_EQ(Physics::raycast(Ray(c.origin, c.direction), hit), c.hits) << c.name;
        if (c.hits) {
            EXPECT_TRUE(approxEqual(hit.point, c.point, c.eps))
                << c.name << ": point " << hit.point.x << ", " << hit.point.y << ", " << hit.point.z;
            EXPECT_TRUE(approxEqual(hit.normal, c.normal, 10 * c.eps))
                << c.name << ": normal " << hit.normal.x << ", " << hit.normal.y << ", " << hit.normal.z;
            EXPECT_EQ(hit.gameObject(), o);
        }
        destroy(o);
        frames(1);
    }
}

} // namespace
