#include "platform/physics/detail/BoxTriangleContact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::detail::boxTriangleContact;
using platform::detail::BoxTriangleContact;
using platform::detail::BoxTriangleTouch;

const btVector3 kCube(0.1f, 0.1f, 0.1f);

// A large triangle in the plane y = height, wound either way.
struct Triangle {
    btVector3 corners[3];
};
Triangle floorAt(float height, bool upward = true) {
    const btVector3 a(-1, height, -1);
    const btVector3 b(-1, height, 2);
    const btVector3 c(2, height, -1);
    return upward ? Triangle{{a, b, c}} : Triangle{{a, c, b}};
}

btScalar deepest(const BoxTriangleContact& c) {
    btScalar d = BT_LARGE_FLOAT;
    for (int i = 0; i < c.count; ++i) {
        d = std::min(d, c.points[i].distance);
    }
    return d;
}

TEST(BoxTriangleContact, FlatTrianglesGiveTheBoxCornersOnTheSideOfTheCentre) {
    struct Case {
        const char* name;
        Triangle triangle;
        BoxTriangleTouch touch;
        btVector3 normal;
        btScalar distance;
    };
    const Case cases[] = {
        {"just below", floorAt(-0.101f), BoxTriangleTouch::Face, {0, 1, 0}, 0.001f},
        {"pressed in", floorAt(-0.095f), BoxTriangleTouch::Face, {0, 1, 0}, -0.005f},
        {"pressed in, wound the other way", floorAt(-0.095f, false), BoxTriangleTouch::Face, {0, 1, 0}, -0.005f},
        {"above, pressed in", floorAt(0.095f), BoxTriangleTouch::Face, {0, -1, 0}, -0.005f},
        {"beyond reach", floorAt(-0.12f), BoxTriangleTouch::Apart, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const BoxTriangleContact contact = boxTriangleContact(kCube, c.triangle.corners, 0.01f);
        ASSERT_EQ(contact.touch, c.touch) << c.name;
        if (c.touch != BoxTriangleTouch::Face) {
            continue;
        }
        EXPECT_TRUE((contact.normal - c.normal).fuzzyZero()) << c.name;
        ASSERT_EQ(contact.count, 4) << c.name;
        for (int i = 0; i < contact.count; ++i) {
            const btVector3& p = contact.points[i].onTriangle;
            EXPECT_NEAR(contact.points[i].distance, c.distance, 1e-5f) << c.name;
            EXPECT_NEAR(std::fabs(p.x()), 0.1f, 1e-5f) << c.name << ": a corner of the box face";
            EXPECT_NEAR(std::fabs(p.z()), 0.1f, 1e-5f) << c.name;
            EXPECT_NEAR(p.y(), c.triangle.corners[0].y(), 1e-5f) << c.name << ": on the triangle";
        }
    }
}

TEST(BoxTriangleContact, SmallNearlyFlatTrianglePressesWithTheBoxFacesNormal) {
    // Tilted by 7 degrees, its high corner 1 mm into the bottom face: the face is the reference, so every small
    // triangle under a resting box pushes along the same normal.
    const Triangle bump{{{0, -0.099f, 0}, {0.05f, -0.1034f, 0}, {0, -0.1034f, 0.05f}}};
    const BoxTriangleContact contact = boxTriangleContact(kCube, bump.corners, 0.005f);
    ASSERT_EQ(contact.touch, BoxTriangleTouch::Face);
    EXPECT_TRUE((contact.normal - btVector3(0, 1, 0)).fuzzyZero());
    ASSERT_EQ(contact.count, 3);
    EXPECT_NEAR(deepest(contact), -0.001f, 1e-5f);
}

TEST(BoxTriangleContact, CornerDownOnATiltedTriangleUsesTheTrianglesNormal) {
    const btVector3 normal = btVector3(1, 2, 1).normalized();
    const btVector3 corner(-0.1f, -0.1f, -0.1f); // the lowest along the normal
    const btVector3 u = normal.cross(btVector3(0, 0, 1)).normalized();
    const btVector3 v = normal.cross(u);
    const btVector3 centre = corner + normal * 0.002f; // the corner 2 mm below the plane
    const Triangle slope{{centre + u, centre - u * 0.5f + v, centre - u * 0.5f - v}};
    const BoxTriangleContact contact = boxTriangleContact(kCube, slope.corners, 0.01f);
    ASSERT_EQ(contact.touch, BoxTriangleTouch::Face);
    EXPECT_TRUE((contact.normal - normal).fuzzyZero());
    ASSERT_EQ(contact.count, 1);
    EXPECT_NEAR(contact.points[0].distance, -0.002f, 1e-5f);
    EXPECT_TRUE((contact.points[0].onTriangle - centre).fuzzyZero());
}

TEST(BoxTriangleContact, TrianglesTheFaceTestCannotServe) {
    struct Case {
        const char* name;
        btVector3 half;
        Triangle triangle;
        BoxTriangleTouch touch;
    };
    const Case cases[] = {
        // Level with the bottom face, just beyond its edge: the triangles under the box carry it.
        {"beside the bottom edge",
         kCube,
         {{{0.1005f, -0.1f, -1}, {0.1005f, -0.1f, 1}, {1, -0.1f, 0}}},
         BoxTriangleTouch::Apart},
        {"without area", kCube, {{{-1, -0.1f, 0}, {0, -0.1f, 0}, {1, -0.1f, 0}}}, BoxTriangleTouch::EdgeFirst},
        // An upright blade through the middle of a wide flat box, 5 mm into its top: pushing it out along the
        // blade's face would take 0.3, along the crossing edges 0.005.
        {"blade into a flat box",
         {0.3f, 0.05f, 0.3f},
         {{{0, 0.045f, -0.1f}, {0, 0.045f, 0.1f}, {0, 0.5f, 0}}},
         BoxTriangleTouch::EdgeFirst},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxTriangleContact(c.half, c.triangle.corners, 0.01f).touch, c.touch) << c.name;
    }
}

} // namespace
