/*
 * Drops 0.15-unit cubes onto a dome and a finely tiled floor, or lets them rest, slide and fall
 * beside one another, then checks where they end up and whether they sleep. Two mesh builders
 * supply the curved and the flat ground, and the Resting fixture turns a position and tilt into a
 * cube with a body. The ground is in place before simulated time runs, and results are read from
 * the bodies afterwards. The last test covers the solver iteration setting.
 */
#include "PhysicsTestSupport.h"

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

constexpr float kDomeRadius = 1.5f;
constexpr float kDomeHeight = 0.7f;

// A slime-like dome: rings of small triangles around a top vertex, rising to kDomeHeight.
std::shared_ptr<Mesh> dome() {
    constexpr int rings = 24;
    constexpr int segments = 48;
    std::vector<Vector3> vertices{{0, kDomeHeight, 0}};
    for (int r = 1; r <= rings; ++r) {
        const float f = float(r) / rings;
        for (int s = 0; s < segments; ++s) {
            const float a = 2 * Mathf::kPi * float(s) / segments;
            vertices.push_back(
                {kDomeRadius * f * std::cos(a), kDomeHeight * std::sqrt(1 - f * f), kDomeRadius * f * std::sin(a)});
        }
    }
    // Index 0 is the top vertex and ring r starts at 1 + (r - 1) * 48. The modulo closes each
    // ring: at(1, 48) is 1 again, so the last segment joins the first without duplicate seam
    // vertices.
    const auto at = [](int r, int s) { return r == 0 ? 0 : 1 + (r - 1) * segments + s % segments; };
    std::vector<int> triangles;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            if (r == 0) {
                // Corners run clockwise seen from above, so the faces point up; the strips between
                // rings keep the same order.
                triangles.insert(triangles.end(), {0, at(1, s + 1), at(1, s)});
            } else {
                triangles.insert(triangles.end(),
                                 {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r + 1, s)});
            }
        }
    }
    auto mesh = std::make_shared<Mesh>("dome");
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

constexpr float kTilesHeight = 0.3f;

// A flat square of 2 x 2 units at kTilesHeight cut into 0.1-unit cells, two triangles each.
std::shared_ptr<Mesh> tiles() {
    constexpr int cells = 20;
    std::vector<Vector3> vertices;
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            vertices.push_back({float(i) * 0.1f - 1, kTilesHeight, float(j) * 0.1f - 1});
        }
    }
    std::vector<int> triangles;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const int a = i * (cells + 1) + j;
            const int b = a + cells + 1;
            triangles.insert(triangles.end(), {a, a + 1, b + 1, a, b + 1, b});
        }
    }
    auto mesh = std::make_shared<Mesh>("tiles");
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    return mesh;
}

// Height of the smooth dome at p, or of the table top, 0, beyond the rim. At x = 0.75, z = 0 the
// scaled radius is 0.5, giving 0.7 * sqrt(0.75), about 0.61.
float domeSurface(Vector3 p) {
    const float r = std::sqrt(p.x * p.x + p.z * p.z) / kDomeRadius;
    return r < 1 ? kDomeHeight * std::sqrt(1 - r * r) : 0;
}

class Resting : public PhysicsTest {
protected:
    Rigidbody* piece(Vector3 position, Vector3 euler, RigidbodyDef def = {}) {
        GameObject* o = box("piece", position, {0.15f, 0.15f, 0.15f});
        o->transform().setEulerAngles(euler);
        return o->addComponent<Rigidbody>(def);
    }
};

TEST_F(Resting, PiecesLandingOnADomeStayOnItsSurface) {
    GameObject::create("dome")->addComponent<MeshCollider>()->setSharedMesh(dome());
    box("table", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 32; ++i) {
        // Two layers of 4 x 4: i = 21 starts at (-0.15, 1.7, -0.15). The 0.3 spacing exceeds a
        // cube's 0.26 diagonal, so no tilt can make neighbours overlap at the start.
        const Vector3 at{float(i % 4) * 0.3f - 0.45f, 1.2f + float(i / 16) * 0.5f, float(i / 4 % 4) * 0.3f - 0.45f};
        pieces.push_back(piece(at, {float(i * 13 % 90), float(i * 29 % 360), 0}));
    }
    runFor(3.0);
    for (const Rigidbody* body : pieces) {
        const Vector3 p = body->transform().position();
        // A centre can come no nearer to a surface than the half edge, 0.075, without sinking in;
        // 0.06 leaves 0.015 of tolerance.
        EXPECT_GT(p.y, domeSurface(p) + 0.06f) << "on the dome or the table, not inside: " << p.x << ", " << p.z;
    }
}

TEST_F(Resting, PiecesOnAFinelyTiledFloorFallAsleep) {
    GameObject::create("tiles")->addComponent<MeshCollider>()->setSharedMesh(tiles());
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 9; ++i) {
        const Vector3 at{float(i % 3) * 0.3f - 0.3f, 0.6f, float(i / 3) * 0.3f - 0.3f};
        pieces.push_back(piece(at, {float(i * 13 % 90), float(i * 29 % 360), 0}));
    }
    runFor(4.0);
    for (const Rigidbody* body : pieces) {
        // Lying on a face puts the centre 0.075 above the tiles, while balancing on an edge would
        // put it about 0.106 above and fail. There is no table below, so a cube that left the mesh
        // would fail too.
        EXPECT_NEAR(body->transform().position().y, kTilesHeight + 0.075f, 0.005f);
        EXPECT_TRUE(body->isSleeping());
    }
}

TEST_F(Resting, RestingPieceSleepsBesideOneThatKeepsTurningAndWakesWhenHit) {
    box("floor", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody* rester = piece({0, 0.075f, 0}, {});
    // Hovering 1 cm above, turning, with neither gravity nor drag: near enough for the broadphase, never touching.
    Rigidbody* turner = piece({0, 0.235f, 0}, {}, {.useGravity = false, .angularDrag = 0});
    turner->setAngularVelocity({0, 2, 0});
    runFor(4.0);
    EXPECT_TRUE(rester->isSleeping());
    EXPECT_FALSE(turner->isSleeping());

    Rigidbody* sliding = piece({0.6f, 0.075f, 0}, {});
    sliding->setVelocity({-3, 0, 0});
    bool woke = false;
    // The facing sides start 0.45 apart, about 0.15 s of travel at 3 units per second. Looking
    // after every frame catches the wake even if the piece soon sleeps again.
    for (int i = 0; i < 30 && !woke; ++i) {
        frames(1);
        woke = !rester->isSleeping();
    }
    EXPECT_TRUE(woke);
}

TEST_F(Resting, BodiesFallingCloseTogetherEachFallFreely) {
    // Enough near neighbours for many solver batches: every body still gets one step's gravity per step.
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            bodies.push_back(piece({float(i) * 0.16f, 10, float(j) * 0.16f}, {}));
        }
    }
    runFor(1.0);
    for (const Rigidbody* body : bodies) {
        // With a 0.02 s step, one lost or doubled step of gravity would shift the speed by about
        // 0.2, four times the tolerance.
        ASSERT_NEAR(body->velocity().y, -9.81f, 0.05f);
    }
}

class PhysicsWorldSettings : public PhysicsTest {};

TEST_F(PhysicsWorldSettings, SolverIterationsDefaultToSixAndStayAtLeastOne) {
    EXPECT_EQ(physics.solverIterations(), 6);
    physics.setSolverIterations(0);
    // Zero is refused with one log line and the old value stays; it is not clamped to 1.
    EXPECT_EQ(physics.solverIterations(), 6);
    EXPECT_EQ(Log::lines().size(), 1u);
    physics.setSolverIterations(10);
    EXPECT_EQ(physics.solverIterations(), 10);
}

} // namespace
