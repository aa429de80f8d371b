#include "assets/SlimeDome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::Vector3;
using slime::assets::makeSlimeDome;
using slime::assets::SlimeDomeDef;

TEST(SlimeDome, LiesOnTheTableWithItsTopAtTheHeightAndFacesOutward) {
    const SlimeDomeDef def;
    const auto dome = makeSlimeDome(def);
    ASSERT_EQ(dome->vertexCount(), 17154);
    ASSERT_EQ(dome->vertexCount(), slime::assets::slimeDomeVertexCount(def.resolution));
    EXPECT_NEAR(dome->bounds().min().y, 0.0f, 1e-6f);
    EXPECT_NEAR(dome->bounds().max().y, def.height, 1e-3f);
    const float across = dome->bounds().size().x;
    EXPECT_GT(across, 2 * def.radius * (1 - def.wobble));
    EXPECT_LT(across, 2 * def.radius * (1 + def.wobble));
    const auto& tris = dome->triangles();
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const Vector3 a = dome->vertices()[static_cast<std::size_t>(tris[t])];
        const Vector3 b = dome->vertices()[static_cast<std::size_t>(tris[t + 1])];
        const Vector3 c = dome->vertices()[static_cast<std::size_t>(tris[t + 2])];
        const Vector3 face = Vector3::cross(b - a, c - a);
        const Vector3 centre = (a + b + c) / 3.0f;
        // Outward: away from a point under the middle of the dome (up for the bottom's fan: down).
        const Vector3 out = centre.y > 1e-6f ? centre - Vector3{0, -def.height, 0} : Vector3::down();
        ASSERT_GT(Vector3::dot(face, out), 0.0f) << "triangle " << t / 3;
    }
}

// A dent is only as smooth as the vertices under it are even: on the top, the longest edge of any
// triangle is at most a few times the shortest, nowhere pinched to a pole.
TEST(SlimeDome, TopEdgesAreEvenlySpaced) {
    const auto dome = makeSlimeDome({.resolution = 64});
    const auto& v = dome->vertices();
    const auto& tris = dome->triangles();
    float shortest = 1e9f, longest = 0;
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const Vector3 a = v[static_cast<std::size_t>(tris[t + e])];
            const Vector3 b = v[static_cast<std::size_t>(tris[t + (e + 1) % 3])];
            if (a.y < 1e-6f && b.y < 1e-6f) {
                continue; // the bottom fan and the rim
            }
            const float length = (b - a).magnitude();
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
    }
    EXPECT_LT(longest / shortest, 3.5f);
}

TEST(SlimeDome, NormalsAreUnitAndTheTopFacesUp) {
    const auto dome = makeSlimeDome({.resolution = 32});
    ASSERT_EQ(dome->normals().size(), dome->vertices().size());
    ASSERT_EQ(dome->uv().size(), dome->vertices().size());
    for (std::size_t i = 0; i < dome->normals().size(); ++i) {
        EXPECT_NEAR(dome->normals()[i].magnitude(), 1.0f, 1e-4f);
    }
    const int centre = 16 * 33 + 16;
    EXPECT_GT(dome->normals()[static_cast<std::size_t>(centre)].y, 0.999f);
}

} // namespace
