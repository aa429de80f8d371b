#include "activities/detail/SoftBody.h"
#include "ExpectNear.h"
#include "activities/detail/Simd.h"
#include "assets/SlimeDome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::Mesh;
using platform::Vector3;
using slime::detail::SoftBody;
using slime::detail::SpringParams;
using softbody_test::expectNear;

Mesh pointsMesh(std::vector<Vector3> points) {
    Mesh mesh("points");
    mesh.setVertices(std::move(points));
    return mesh;
}

// Worked by hand from the step: displacement = (p - rest) * s; v -= displacement * k * dt;
// v *= 1 - damping * dt; p += v * dt / s. The dent is the inward displacement along the rest normal
// (up, for a vertex in no triangle).
TEST(SoftBody, OneSpringStepMatchesHandWorkedCases) {
    struct Case {
        Vector3 rest, displaced, velocity;
        SpringParams params;
        float dt;
        Vector3 position, newVelocity;
        float dent;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1.5f, 0, 0}, {}, {20, 5, 2}, 0.1f, {1.45f, 0, 0}, {-1, 0, 0}, 0.0f},
        {{0, 0, 0}, {0, -0.2f, 0}, {0, 1, 0}, {10, 2, 1}, 0.05f, {0, -0.1505f, 0}, {0, 0.99f, 0}, 0.1505f},
        {{0, 2, 0}, {0, 2, 0}, {0, 0, 3}, {20, 5, 1}, 0.1f, {0, 2, 0.15f}, {0, 0, 1.5f}, 0.0f},
    };
    for (const Case& c : cases) {
        Mesh mesh = pointsMesh({c.rest});
        SoftBody body;
        body.build(mesh);
        body.setDisplaced(0, c.displaced);
        body.setVelocity(0, c.velocity);
        SoftBody single = body;
        body.springStep(c.dt, c.params);
        expectNear(body.displaced(0), c.position);
        expectNear(body.velocity(0), c.newVelocity);
        EXPECT_NEAR(body.dentDepth(), c.dent, 1e-5f);
        single.springVertex(0, c.dt, c.params);
        expectNear(single.displaced(0), c.position);
        expectNear(single.velocity(0), c.newVelocity);
    }
}

// velocity += direction * force / (1 + |v|^2) * dt with v = (vertex - point) * scale; nothing for a
// vertex within 1e-5 of the point. Five vertices: four go through the vector pass, one through the tail.
TEST(SoftBody, PushFallsOffWithDistanceAndSkipsACoincidentVertex) {
    Mesh mesh = pointsMesh({{0, 1, 0}, {0, 0, 0}, {3, 0, 0}, {0, 0, 0.000005f}, {0, 0, -2}});
    SoftBody body;
    body.build(mesh);
    body.push({0, 0, 0}, 10, 0.1f, 1);
    expectNear(body.velocity(0), {0, 0.5f, 0});  // |v|^2 = 1: 10 / 2 * 0.1
    expectNear(body.velocity(1), {0, 0, 0});     // on the point
    expectNear(body.velocity(2), {0.1f, 0, 0});  // |v|^2 = 9: 10 / 10 * 0.1
    expectNear(body.velocity(3), {0, 0, 0});     // 5e-6 away counts as on the point
    expectNear(body.velocity(4), {0, 0, -0.2f}); // |v|^2 = 4: 10 / 5 * 0.1

    SoftBody scaled;
    scaled.build(mesh);
    scaled.push({0, 0, 0}, 10, 0.1f, 2);
    expectNear(scaled.velocity(0), {0, 0.2f, 0}); // v = (0, 2, 0): 10 / 5 * 0.1
    SoftBody single;
    single.build(mesh);
    single.pushVertex(0, {0, 0, 0}, 10, 0.1f, 2);
    expectNear(single.velocity(0), scaled.velocity(0));
    expectNear(single.displaced(0), {0, 1, 0}); // a push moves nothing by itself
}

TEST(SoftBody, DriftMovesByVelocityWithoutPullingBack) {
    Mesh mesh = pointsMesh({{1, 1, 1}});
    SoftBody body;
    body.build(mesh);
    body.setVelocity(0, {1, 2, 3});
    body.drift(0.5f);
    body.drift(0.5f);
    expectNear(body.displaced(0), {2, 3, 4});
    expectNear(body.velocity(0), {1, 2, 3});
}

class DentedDome : public ::testing::Test {
protected:
    DentedDome() : dome(slime::assets::makeSlimeDome({.resolution = 24})) {
        body.build(*dome);
        for (int frame = 0; frame < 20; ++frame) {
            body.push({0.05f, 0.4f, 0}, 10, 1.0f / 60, 1);
            body.springStep(1.0f / 60, SpringParams{});
        }
    }
    platform::MeshPtr dome;
    SoftBody body;
};

TEST_F(DentedDome, NormalsAreTheMeshsAreaWeightedSmoothNormals) {
    body.write(*dome);
    const std::vector<Vector3> fast = dome->normals();
    dome->recalculateNormals();
    ASSERT_EQ(fast.size(), dome->normals().size());
    for (std::size_t i = 0; i < fast.size(); ++i) {
        expectNear(fast[i], dome->normals()[i], 1e-4f);
    }
}

TEST_F(DentedDome, WriteMarksOnlyPositionsAndNormalsForUpload) {
    dome->clearDirty();
    body.write(*dome);
    EXPECT_EQ(dome->dirtyRange(platform::MeshChannel::Vertices), (platform::MeshDirtyRange{0, dome->vertexCount()}));
    EXPECT_EQ(dome->dirtyRange(platform::MeshChannel::Normals), (platform::MeshDirtyRange{0, dome->vertexCount()}));
    EXPECT_TRUE(dome->dirtyRange(platform::MeshChannel::Uv).empty());
    EXPECT_TRUE(dome->dirtyRange(platform::MeshChannel::Triangles).empty());
    for (int i = 0; i < dome->vertexCount(); i += 97) {
        EXPECT_EQ(dome->vertices()[static_cast<std::size_t>(i)], body.displaced(i));
    }
}

TEST_F(DentedDome, TheDentIsTheDeepestInwardDisplacementAndGoesWhenReleased) {
    float deepest = 0;
    for (int i = 0; i < body.vertexCount(); ++i) {
        const Vector3 inward = body.original(i) - body.displaced(i);
        deepest = std::max(deepest, Vector3::dot(inward, dome->normals()[static_cast<std::size_t>(i)]));
    }
    EXPECT_GT(body.dentDepth(), 0.01f);
    EXPECT_NEAR(body.dentDepth(), deepest, 1e-6f);
    for (int frame = 0; frame < 600; ++frame) {
        body.springStep(1.0f / 60, SpringParams{});
    }
    EXPECT_LT(body.dentDepth(), 1e-6f);
}

// Damping shrinks a velocity by the same factor each frame; without a floor it would sink through the
// subnormal floats, which are slow to compute with, for seconds after every press.
TEST_F(DentedDome, ASlimeLeftAloneNeverSinksIntoSubnormalFloats) {
    int subnormal = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        body.springStep(1.0f / 60, SpringParams{});
        for (int i = 0; i < body.vertexCount(); i += 7) {
            const Vector3 v = body.velocity(i);
            const Vector3 p = body.displaced(i);
            for (const float f : {v.x, v.y, v.z, p.x, p.y, p.z}) {
                subnormal += std::fpclassify(f) == FP_SUBNORMAL;
            }
        }
    }
    EXPECT_EQ(subnormal, 0);
}

} // namespace

namespace {

// The eight-lane build (where the processor has AVX2) and the four-lane baseline are the same
// arithmetic in the same order: a slime pressed the same way ends in the same floats with either.
TEST(SoftBody, BothBuildsOfThePassesGiveTheSameFloats) {
    const auto dome = slime::assets::makeSlimeDome({.resolution = 24});
    std::vector<Vector3> shapes[2], normals[2];
    float dents[2] = {};
    const bool wide = slime::detail::simd::wideVectors();
    for (int build = 0; build < 2; ++build) {
        slime::detail::simd::setWideVectors(build == 1);
        SoftBody body;
        body.build(*dome);
        for (int frame = 0; frame < 30; ++frame) {
            body.push({0.1f, 0.35f, 0}, 10, 1.0f / 60, 1.5f);
            body.springStep(1.0f / 60, {20, 5, 1.5f});
        }
        body.drift(1.0f / 60);
        normals[build].resize(static_cast<std::size_t>(body.vertexCount()));
        body.computeNormals(normals[build].data());
        for (int i = 0; i < body.vertexCount(); ++i) {
            shapes[build].push_back(body.displaced(i));
        }
        dents[build] = body.dentDepth();
    }
    slime::detail::simd::setWideVectors(wide);
    EXPECT_EQ(shapes[0], shapes[1]);
    EXPECT_EQ(normals[0], normals[1]);
    EXPECT_EQ(dents[0], dents[1]);
}

} // namespace
