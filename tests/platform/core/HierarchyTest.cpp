/*
 * Checks how objects hang together: poses passed down from parents, reparenting, active state,
 * lookups, and references to destroyed objects. The tests build small trees with
 * GameObject::create, whose second argument is the parent, and compare poses with a tolerance.
 * Active state comes in two forms, an object's own flag and the one that takes in its parents, and
 * the lookups go by the second unless told to include inactive objects.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

namespace {

using Hierarchy = testing_support::EngineTest;

// Compares each component with a tolerance, since poses go through rotations and divisions by
// scale.
void expectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Hierarchy, WorldPoseFollowsTheParents) {
    GameObject* table = GameObject::create("table");
    table->transform().setLocalPosition({10, 0, 0});
    table->transform().setLocalRotation(Quaternion::euler(0, 90, 0));
    table->transform().setLocalScale({2, 2, 2});
    GameObject* cup = GameObject::create("cup", &table->transform());
    // The parent's scale, rotation and position apply in that order: (0, 0, 1) becomes (0, 0, 2),
    // then (2, 0, 0), then (12, 0, 0).
    cup->transform().setLocalPosition({0, 0, 1});
    // A positive y turn points forward to +x; scaled by 2.
    expectNear(cup->transform().position(), {12, 0, 0});
    // Setting a world position goes the other way: less the parent's (10, 0, 0) it is (0, 4, 0),
    // the turn about y leaves that as it is, and half of it is (0, 2, 0).
    cup->transform().setPosition({10, 4, 0});
    expectNear(cup->transform().localPosition(), {0, 2, 0});
    expectNear(cup->transform().forward(), {1, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject* a = GameObject::create("a");
    a->transform().setPosition({1, 2, 3});
    a->transform().setRotation(Quaternion::euler(0, 45, 0));
    GameObject* b = GameObject::create("b");
    b->transform().setPosition({5, 5, 5});
    b->transform().setRotation(Quaternion::euler(30, 0, 0));
    // The new parent is moved, turned and unevenly scaled, so keeping the world pose takes real
    // changes to the local one.
    b->transform().setLocalScale({2, 1, 1});

    a->transform().setParent(&b->transform());
    expectNear(a->transform().position(), {1, 2, 3});
    EXPECT_TRUE(platform::approxEqual(a->transform().rotation(), Quaternion::euler(0, 45, 0)));

    GameObject* c = GameObject::create("c");
    c->transform().setLocalPosition({1, 0, 0});
    // With false the local values stay as they are, and the world pose is whatever the new parent
    // makes of them.
    c->transform().setParent(&b->transform(), false);
    expectNear(c->transform().localPosition(), {1, 0, 0});

    // A null parent makes it a root again, still at its world position and in the same scene.
    a->transform().setParent(nullptr);
    expectNear(a->transform().position(), {1, 2, 3});
    EXPECT_EQ(a->scene(), b->scene());
}

TEST_F(Hierarchy, ReparentingUnderItsOwnChildIsRefused) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b", &a->transform());
    // Accepting this would close a loop of parents, and a walk up to the root would not end. The
    // call leaves the tree as it was and logs a line.
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("own ancestor"));
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    GameObject* shelf = GameObject::create("shelf");
    shelf->setActive(false);
    GameObject* box = GameObject::create("box");
    box->transform().setParent(&shelf->transform());
    // The box's own flag stays set; only the state worked out through its parents changes.
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(box->activeInHierarchy());
}

TEST_F(Hierarchy, FindLooksAtActiveObjectsByNameOrPathInHierarchyOrder) {
    GameObject* panel = GameObject::create("panel");
    GameObject* button = GameObject::create("button", &panel->transform());
    GameObject* other = GameObject::create("other");
    GameObject* otherButton = GameObject::create("button", &other->transform());
    GameObject* hidden = GameObject::create("hidden");
    hidden->setActive(false);

    // Two active objects have this name; the one under the earlier root wins. A path such as
    // "other/button" picks the other one.
    EXPECT_EQ(GameObject::find("button"), button);
    EXPECT_EQ(GameObject::find("other/button"), otherButton);
    EXPECT_EQ(GameObject::find("panel/button"), button);
    EXPECT_EQ(GameObject::find("nobody/button"), nullptr);
    EXPECT_EQ(GameObject::find("hidden"), nullptr);
    EXPECT_EQ(panel->transform().find("button"), &button->transform());

    panel->setActive(false);
    // An inactive parent hides its children from the search, so the second button is now the first
    // match.
    EXPECT_EQ(GameObject::find("button"), otherButton);
}

TEST_F(Hierarchy, TagsDefaultToUntaggedAndFindByTypeSkipsInactiveObjects) {
    struct Marker : platform::Component {};
    GameObject* a = GameObject::create("a");
    EXPECT_EQ(a->tag(), "Untagged");
    a->setTag("slime");
    EXPECT_EQ(GameObject::findWithTag("slime"), a);
    auto* m = a->addComponent<Marker>();
    // The local type has no other instances, so the search can only give this one.
    EXPECT_EQ(engine.findObjectOfType<Marker>(), m);
    a->setActive(false);
    EXPECT_EQ(engine.findObjectOfType<Marker>(), nullptr);
    // Passing true includes components on inactive objects.
    EXPECT_EQ(engine.findObjectOfType<Marker>(true), m);
    EXPECT_EQ(GameObject::findWithTag("slime"), nullptr);
}

TEST_F(Hierarchy, RefStopsResolvingOnceItsObjectIsGoneEvenIfTheSlotIsReused) {
    platform::Ref<GameObject> first = GameObject::create("first");
    platform::destroy(first.get());
    // destroy() takes effect at the end of a frame, so the reference resolves until one has run.
    frames(1);
    EXPECT_FALSE(first);
    GameObject* second = GameObject::create("second");
    // Checked again because the new object may take the old one's slot; the reference must not
    // resolve to it.
    EXPECT_FALSE(first);
    EXPECT_NE(first.get(), second);
}

} // namespace
