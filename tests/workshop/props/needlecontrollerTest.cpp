// The crushing needle under the soft-body stage's camera (3 above the origin looking straight down):
// a box stands in for an open cube box, and real pointer events drive it.

#include "activities/SoftBodyTestScene.h"

#include "platform/core/Transform.h"
#include "workshop/props/needlecontroller.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Presses, moves and releases a pointer over a box and checks where the needle ends up. Held over
// a hit, the needle goes in world space to the hit point plus kHover; on release it goes to
// kRestPlace in its parent's space, whatever lies under the finger. A press that hits nothing, or
// a disabled component, leaves it where it was.
class NeedleTest : public softbody_test::SoftBodyTest {
protected:
    NeedleTest() {
        GameObject* box = GameObject::create("makeupkit");
        box->transform().setPosition({0, 0.1f, 0});
        box->addComponent<platform::BoxCollider>()->setSize({1, 0.2f, 1});
        GameObject* place = GameObject::create("needle place");
        // With the parent at x = 5, the needle's local (3, 3, 3) is (8, 3, 3) in the world, so
        // mixing up the two spaces would fail the checks.
        place->transform().setPosition({5, 0, 0});
        needle = GameObject::create("needle", &place->transform());
        needle->transform().setLocalPosition({3, 3, 3});
        follow = needle->addComponent<slime::needlecontroller>();
        follow->needle = needle;
    }

    GameObject* needle = nullptr;
    slime::needlecontroller* follow = nullptr;
};

TEST_F(NeedleTest, AHeldFingerOverSomethingPutsTheNeedleJustBesideTheHit) {
    press();
    // The box is centred at 0.1 and 0.2 high, so a ray straight down meets its top at 0.2.
    const Vector3 expected = Vector3{0, 0.2f, 0} + slime::needlecontroller::kHover;
    EXPECT_TRUE(platform::approxEqual(needle->transform().position(), expected, 1e-3f));
    EXPECT_TRUE(platform::approxEqual(follow->lastTarget(), expected, 1e-3f));
    moveTo({300, 480});
    EXPECT_GT(needle->transform().position().x, expected.x);
}

TEST_F(NeedleTest, ReleasingSnapsTheNeedleToItsRestPlaceEvenOverTheBox) {
    press();
    release();
    EXPECT_TRUE(platform::approxEqual(needle->transform().localPosition(), slime::needlecontroller::kRestPlace, 1e-5f));
}

TEST_F(NeedleTest, APickThatHitsNothingLeavesTheNeedleWhereItIs) {
    press({20, 20});
    EXPECT_TRUE(platform::approxEqual(needle->transform().localPosition(), {3, 3, 3}, 1e-5f));
}

TEST_F(NeedleTest, ADisabledNeedleDoesNotFollow) {
    // Both a press and a release follow, because each of them would move an enabled needle.
    follow->setEnabled(false);
    press();
    release();
    EXPECT_TRUE(platform::approxEqual(needle->transform().localPosition(), {3, 3, 3}, 1e-5f));
}

} // namespace
