/*
 * Shoots rays along +z at boxes lined up on the axis and checks which one answers first. Most
 * tests hide, move or filter the nearer box and expect the farther one to show through, which
 * tells a skipped collider from a ray that hits nothing. The queries run straight after each
 * change, without a frame in between, so they must see the current state of the scene. A second
 * fixture starts without a physics world and lets one come and go.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

class Raycast : public PhysicsTest {};

const Ray kAlongZ({0, 0, 0}, {0, 0, 1});

TEST_F(Raycast, DisabledInactiveOrDestroyedColliderStopsBeingHitAtOnce) {
    GameObject* near = box("near", {0, 0, 5});
    box("far", {0, 0, 10});
    auto* collider = near->getComponent<BoxCollider>();
    ASSERT_EQ(firstHit(kAlongZ), "near");

    collider->setEnabled(false);
    EXPECT_EQ(firstHit(kAlongZ), "far");
    collider->setEnabled(true);
    EXPECT_EQ(firstHit(kAlongZ), "near");

    near->setActive(false);
    EXPECT_EQ(firstHit(kAlongZ), "far");
    near->setActive(true);
    EXPECT_EQ(firstHit(kAlongZ), "near");

    destroy(near);
    // Unlike disabling, destruction is only checked after a frame has run.
    frames(1);
    EXPECT_EQ(firstHit(kAlongZ), "far");
}

TEST_F(Raycast, LayerMaskSkipsCollidersOnOtherLayers) {
    struct Case {
        int nearLayer;
        int mask;
        const char* expected;
    };
    // The far box stays on the default layer throughout, so a mask of layer 8 alone hides it too.
    // That is why the fourth row expects nothing rather than the far box.
    const Case cases[] = {
        {8, LayerMask::kAllLayers, "near"},
        {8, ~LayerMask::ofLayer(8), "far"},
        {8, LayerMask::ofLayer(8), "near"},
        {0, LayerMask::ofLayer(8), "nothing"},
        {2, LayerMask::kDefaultRaycastLayers, "far"}, // "Ignore Raycast"
        {5, LayerMask::getMask({"Default", "UI"}), "near"},
    };
    GameObject* near = box("near", {0, 0, 5});
    box("far", {0, 0, 10});
    for (const Case& c : cases) {
        near->setLayer(c.nearLayer); // read at query time, no sync needed
        EXPECT_EQ(firstHit(kAlongZ, Physics::kInfinity, c.mask), c.expected)
            << "layer " << c.nearLayer << " mask " << c.mask;
    }
}

TEST_F(Raycast, TriggersAreSkippedUnlessAsked) {
    box("trigger", {0, 0, 5})->getComponent<BoxCollider>()->setIsTrigger(true);
    box("solid", {0, 0, 10});
    EXPECT_EQ(firstHit(kAlongZ), "solid");
    EXPECT_EQ(firstHit(kAlongZ, Physics::kInfinity, LayerMask::kAllLayers, QueryTriggers::Collide), "trigger");
}

TEST_F(Raycast, ShapesFollowTheirObjectsAndParentsBeforeEveryQuery) {
    GameObject* parent = GameObject::create("parent");
    GameObject* other = GameObject::create("other parent");
    GameObject* near = box("near", {0, 0, 5});
    GameObject* sibling = box("sibling", {0, 2, 5});
    near->transform().setParent(&parent->transform());
    sibling->transform().setParent(&parent->transform());
    box("far", {0, 0, 10});
    // The boxes are one unit high, so this ray at y 2 passes over the near box and meets only its
    // sibling.
    const Ray high({0, 2, 0}, {0, 0, 1});
    ASSERT_EQ(firstHit(kAlongZ), "near");
    ASSERT_EQ(firstHit(high), "sibling");

    parent->transform().setPosition({3, 0, 0}); // both children go with it
    EXPECT_EQ(firstHit(kAlongZ), "far");
    EXPECT_EQ(firstHit(high), "nothing");
    // The local offset cancels the parent's: 3 - 3 = 0 puts the box back on the axis.
    near->transform().setLocalPosition({-3, 0, 5});
    EXPECT_EQ(firstHit(kAlongZ), "near");
    parent->transform().setLocalScale({1, 1, 0.5f}); // near's face moves from z 4.5 to 2.25
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(kAlongZ, hit));
    EXPECT_NEAR(hit.distance, 2.25f, 1e-4f);

    // Passing false keeps the local position and drops the old parent's offset and squash; keeping
    // the world position would leave the box at x 3, off the ray.
    sibling->transform().setParent(&other->transform(), false); // now at (0, 2, 5) under the other parent
    EXPECT_EQ(firstHit(high), "sibling");
    // The box centre goes from z 5 to 2, so its front face is at 1.5.
    other->transform().setPosition({0, 0, -3});
    ASSERT_TRUE(Physics::raycast(high, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(Raycast, DistanceLimitsTheHitAndAllHitsComeNearestFirst) {
    box("a", {0, 0, 5});
    box("b", {0, 0, 10});
    box("c", {0, 0, 15});
    // Distance counts to the surface, not the centre: the first box begins at 4.5. A reach of 12
    // likewise takes in the second at 9.5 but not the third at 14.5.
    EXPECT_EQ(firstHit(kAlongZ, 4.4f), "nothing");
    EXPECT_EQ(firstHit(kAlongZ, 4.6f), "a");
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::raycastAll(kAlongZ, 12.0f)) {
        names.push_back(hit.gameObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Raycast, RayStartingInsideAShapeDoesNotHitIt) {
    // The box spans -2 to 2 around the ray's start, and its far wall at z 2 must not count as a
    // hit either.
    box("around", {0, 0, 0}, {4, 4, 4});
    box("ahead", {0, 0, 10});
    EXPECT_EQ(firstHit(kAlongZ), "ahead");
}

class RaycastWithoutWorld : public testing_support::EngineTest {};

TEST_F(RaycastWithoutWorld, CollidersEnabledBeforeTheWorldJoinItAndOutliveIt) {
    GameObject* early = GameObject::create("early");
    early->transform().setPosition({0, 0, 5});
    auto* collider = early->addComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::raycast(kAlongZ, hit)); // no world: nothing to hit, nothing breaks
    {
        // Lives only inside this block, so its destructor runs while the engine and the collider
        // are still in use.
        PhysicsWorld world;
        engine.addSubsystem(&world);
        ASSERT_TRUE(Physics::raycast(kAlongZ, hit));
        EXPECT_EQ(hit.gameObject(), early);
    }
    frames(2); // the world left the engine with its destructor
    // Switching the collider off and on goes through its leave and join steps with no world left,
    // which must not reach for the destroyed one.
    collider->setEnabled(false);
    collider->setEnabled(true);
    EXPECT_FALSE(Physics::raycast(kAlongZ, hit));
}

} // namespace
