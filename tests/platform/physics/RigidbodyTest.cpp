/*
 * Checks how gravity, forces, kinematic mode and floors move a single body. The fixture's piece()
 * makes a 0.2-unit cube with a given body definition, and step() advances one fixed step where a
 * result must be read after exactly that much time. The table-driven tests build a fresh body for
 * each case and destroy it before the next, so cases do not touch one another.
 */
#include "PhysicsTestSupport.h"

#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

class RigidbodyMotion : public PhysicsTest {
protected:
    Rigidbody* piece(Vector3 position, RigidbodyDef def, Vector3 euler = {}) {
        GameObject* o = box("piece", position, {0.2f, 0.2f, 0.2f});
        o->transform().setEulerAngles(euler);
        return o->addComponent<Rigidbody>(def);
    }
    /// Exactly one fixed step.
    void step() { engine.frame(engine.clock().fixedDeltaTime); }
};

TEST_F(RigidbodyMotion, OnlyDynamicBodiesWithGravityFall) {
    struct Case {
        const char* name;
        RigidbodyDef def;
        float drop; ///< after 1 s
    };
    const Case cases[] = {
        {"kinematic", {.isKinematic = true}, 0.0f},
        {"kinematic without gravity", {.useGravity = false, .isKinematic = true}, 0.0f},
        {"dynamic", {}, 0.5f * 9.81f},
        {"dynamic without gravity", {.useGravity = false}, 0.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* body = piece({0, 10, 0}, c.def);
        runFor(1.0);
        // Free fall covers 4.905 units in one second. Stepping gives a slightly different sum,
        // about 5.0 if speed is updated before position in 0.02 s steps, so the tolerance is 0.15.
        EXPECT_NEAR(10 - body->transform().position().y, c.drop, 0.15f) << c.name;
        if (c.drop == 0.0f) {
            // Comparing the whole position also catches sideways drift, which the height check
            // would miss.
            EXPECT_EQ(body->transform().position(), (Vector3{0, 10, 0})) << c.name;
        }
        destroy(&body->gameObject());
        // Destruction takes effect at the end of a frame; without this one the next body would
        // start inside the old one.
        frames(1);
    }
}

TEST_F(RigidbodyMotion, RelativeForcesActAlongTheBodysOwnAxes) {
    struct Case {
        const char* name;
        ForceMode mode;
        bool relative;
        Vector3 push;
        bool afterStep; ///< Force and Acceleration act through the next step
        Vector3 velocity;
    };
    // The body is turned 90 degrees about z, so its own up points along world -x; mass 2.
    const Case cases[] = {
        {"relative impulse", ForceMode::Impulse, true, {0, 2, 0}, false, {-1, 0, 0}},
        {"world impulse", ForceMode::Impulse, false, {0, 2, 0}, false, {0, 1, 0}},
        {"relative velocity change ignores mass", ForceMode::VelocityChange, true, {0, 2, 0}, false, {-2, 0, 0}},
        {"relative force over one step", ForceMode::Force, true, {0, 100, 0}, true, {-1, 0, 0}},
        {"relative acceleration ignores mass", ForceMode::Acceleration, true, {0, 50, 0}, true, {-1, 0, 0}},
    };
    // Expected speeds follow from mass 2 and a 0.02 s step: impulse 2 / 2 = 1, velocity change 2
    // whatever the mass, force 100 / 2 * 0.02 = 1, acceleration 50 * 0.02 = 1. Relative pushes
    // turn from up to -x.
    for (const Case& c : cases) {
        Rigidbody* body = piece({0, 0, 0}, {.mass = 2, .useGravity = false}, {0, 0, 90});
        if (c.relative) {
            body->addRelativeForce(c.push, c.mode);
        } else {
            body->addForce(c.push, c.mode);
        }
        if (c.afterStep) {
            step();
        }
        EXPECT_TRUE(approxEqual(body->velocity(), c.velocity, 1e-4f))
            << c.name << ": " << body->velocity().x << ", " << body->velocity().y << ", " << body->velocity().z;
        runFor(0.5);
        // The body started at the origin, so its position is its displacement and a positive dot
        // product means it went the way of its velocity.
        EXPECT_GT(Vector3::dot(body->transform().position(), c.velocity), 0.0f) << c.name << " moved its object";
        destroy(&body->gameObject());
        frames(1);
    }
}

TEST_F(RigidbodyMotion, KinematicBodyIgnoresForcesAndReleasedOneStartsAtRest) {
    Rigidbody* body = piece({0, 0, 0}, {.isKinematic = true});
    // If this impulse were stored instead of dropped, it would show up in the velocity checked
    // after the release.
    body->addForce({0, 10, 0}, ForceMode::Impulse);
    for (int i = 1; i <= 5; ++i) { // carried along by hand, as a tween would
        // One unit per 0.02 s step amounts to 50 units per second; none of that may carry over as
        // velocity when the body turns dynamic.
        body->transform().setPosition({float(i), 0, 0});
        step();
    }
    EXPECT_EQ(body->transform().position(), (Vector3{5, 0, 0}));

    body->setIsKinematic(false);
    body->addRelativeForce({0, 2.5f, 0}, ForceMode::Impulse);
    EXPECT_TRUE(approxEqual(body->velocity(), {0, 2.5f, 0}, 1e-4f));
    step();
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->transform().position().x, 5.0f, 1e-4f);
    // Gravity acts again from the first step after the release, so the upward speed has already
    // dropped.
    EXPECT_LT(body->velocity().y, 2.5f);
}

TEST_F(RigidbodyMotion, FallingBodyRestsOnABoxOrAMeshFloor) {
    auto quad = std::make_shared<Mesh>();
    quad->setVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    quad->setTriangles({0, 1, 2, 0, 2, 3});
    for (const bool meshFloor : {false, true}) {
        GameObject* floor = nullptr;
        if (meshFloor) {
            floor = GameObject::create("floor");
            floor->addComponent<MeshCollider>()->setSharedMesh(quad);
        } else {
            floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
        }
        Rigidbody* body = piece({0, 2, 0}, {});
        runFor(3.0);
        // Both floors have their top at y = 0, so a 0.2 cube at rest has its centre at 0.1.
        EXPECT_NEAR(body->transform().position().y, 0.1f, 0.02f) << (meshFloor ? "mesh" : "box");
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
        // The floor lies on the same ray, so the query has to return the nearer hit, the body's
        // top at 0.2.
        EXPECT_EQ(hit.rigidbody(), body);
        EXPECT_NEAR(hit.point.y, 0.2f, 0.03f);
        destroy(floor);
        destroy(&body->gameObject());
        frames(1);
    }
}

} // namespace
