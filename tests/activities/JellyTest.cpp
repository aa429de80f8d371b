#include "ExpectNear.h"
#include "activities/jellyVertex.h"
#include "activities/jellymaker.h"
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <memory>

namespace {

using platform::Vector3;
using slime::jellyVertex;
using softbody_test::expectNear;

// Force = (target - position) * s; velocity = (velocity + Force / m) * d; position += velocity; and a
// vertex whose remaining motion |velocity + Force / m| is under 0.001 snaps onto the target.
TEST(jellyVertex, ShakeIsOneDampedSpringStepThatSnapsWhenAlmostStill) {
    struct Case {
        Vector3 start, velocity, target;
        float m, s, d;
        Vector3 position, newVelocity;
    };
    const Case cases[] = {
        // Force (1, 0, 0) * 0.5 / mass 2 = 0.25; velocity 0.25 * 0.7 = 0.175; remaining 0.425: moves.
        {{0, 0, 0}, {}, {1, 0, 0}, 2, 0.5f, 0.7f, {0.175f, 0, 0}, {0.175f, 0, 0}},
        // Force 0.001, velocity 0.0007, remaining 0.0017: still moves.
        {{0, 0, 0}, {}, {0, 0.001f, 0}, 1, 1, 0.7f, {0, 0.0007f, 0}, {0, 0.0007f, 0}},
        // Force 0.0005, velocity 0.00035, remaining 0.00085 < 0.001: snaps.
        {{0, 0, 0}, {}, {0, 0.0005f, 0}, 1, 1, 0.7f, {0, 0.0005f, 0}, {0, 0.00035f, 0}},
        // Moving away from the target: Force -0.0002, velocity (0.0001 - 0.0002) * 0.5, remaining 0.00015: snaps.
        {{0, 0, 0.0002f}, {0, 0, 0.0001f}, {0, 0, 0}, 1, 1, 0.5f, {0, 0, 0}, {0, 0, -0.00005f}},
    };
    for (const Case& c : cases) {
        jellyVertex v(3, c.start);
        v.velocity = c.velocity;
        v.Shake(c.target, c.m, c.s, c.d);
        expectNear(v.Position, c.position);
        expectNear(v.velocity, c.newVelocity);
        EXPECT_EQ(v.ID, 3);
    }
    jellyVertex snapped(0, {0, 0, 0});
    snapped.Shake({0, 0.0005f, 0}, 1, 1, 0.7f);
    EXPECT_EQ(snapped.Position, (Vector3{0, 0.0005f, 0})); // exactly on the target
}

class JellyTest : public testing_support::EngineTest {
protected:
    // A 1 x 1 quad standing upright (y 0..1) with two bottom and two top vertices.
    slime::jellymaker* addJelly(float height = 1) {
        auto mesh = std::make_shared<platform::Mesh>("wall");
        mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {1, height, 0}, {0, height, 0}});
        mesh->setTriangles({0, 3, 2, 0, 2, 1});
        platform::GameObject* object = platform::GameObject::create("Jelly");
        filter = object->addComponent<platform::MeshFilter>();
        filter->setSharedMesh(mesh);
        object->addComponent<platform::MeshRenderer>();
        shared = mesh;
        return object->addComponent<slime::jellymaker>();
    }
    platform::MeshFilter* filter = nullptr;
    platform::MeshPtr shared;
};

TEST_F(JellyTest, TheTopLagsBehindAMoveAndTheBottomStaysAtRest) {
    slime::jellymaker* jelly = addJelly();
    frames(1);
    ASSERT_NE(jelly->Meshclone, nullptr);
    EXPECT_EQ(filter->sharedMesh(), jelly->Meshclone);
    EXPECT_EQ(jelly->OriginalMesh, shared);
    ASSERT_EQ(jelly->jv.size(), 4u);

    jelly->transform().setPosition({1, 0, 0});
    engine.frame(0.02); // one physics step
    const auto& v = jelly->Meshclone->vertices();
    expectNear(v[0], {0, 0, 0}); // bottom: t = 0, at rest in local space
    expectNear(v[1], {1, 0, 0});
    // Top: the world position stepped 1 * 0.7 of the way, so locally it trails by 0.3.
    expectNear(v[2], {1 - 0.3f, 1, 0}, 1e-5f);
    expectNear(v[3], {-0.3f, 1, 0}, 1e-5f);
    EXPECT_EQ(shared->vertices()[2], (Vector3{1, 1, 0})); // the asset is untouched

    frames(120);
    expectNear(jelly->Meshclone->vertices()[2], {1, 1, 0}, 1e-4f); // caught up
}

// A flat jelly would divide by its zero height: it keeps its shape and says so once.
TEST_F(JellyTest, AFlatJellyDoesNothingAndLogsOnce) {
    slime::jellymaker* jelly = addJelly(0);
    frames(1);
    jelly->transform().setPosition({1, 0, 0});
    frames(30);
    for (const Vector3& p : jelly->Meshclone->vertices()) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    EXPECT_EQ(jelly->Meshclone->vertices(), shared->vertices());
    long lines = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        lines += line.text.find("has no height") != std::string::npos;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
