/*
 * Runs picks and screen lookups through the main camera against a live physics world. The fixture
 * puts a tagged camera ten units in front of the origin, and the tests place boxes around its line
 * of sight. The two directions are covered: from a screen position to the collider under it, and
 * from an object to its place on the screen.
 */
#include "PhysicsTestSupport.h"

#include "platform/input/ScreenLocator.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

class PointerPick : public PhysicsTest {
protected:
    PointerPick() {
        GameObject* o = GameObject::create("Main Camera");
        o->setTag("MainCamera");
        o->transform().setPosition({0, 0, -10});
        camera = o->addComponent<Camera>();
    }

    void pointerAt(Vector2 position) {
        // The event only sits in the queue after push; the frame that follows lets the engine take
        // it in before a pick reads the pointer.
        engine.input().push({InputEventKind::PointerMove, position});
        frames(1);
    }

    Camera* camera = nullptr;
};

// Where a point straight ahead of the camera lands on the screen.
const Vector2 kCentre{270, 480};

TEST_F(PointerPick, PicksWhatIsUnderThePointerWithinItsDistance) {
    box("front", {0, 0, 0})->setTag("heartbox");
    box("beyond", {40, 0, 90}); // over 100 along the ray from the camera
    pointerAt(kCentre);
    RaycastHit hit;
    ASSERT_TRUE(Physics::pointerPick(hit));
    EXPECT_EQ(hit.tag(), "heartbox");
    EXPECT_EQ(hit.transform()->gameObject().name(), "front");
    EXPECT_TRUE(approxEqual(hit.point, {0, 0, -0.5f}, 1e-4f));
    EXPECT_TRUE(approxEqual(hit.normal, {0, 0, -1}, 1e-5f));

    pointerAt({5, 5});
    EXPECT_FALSE(Physics::pointerPick(hit));

    // This is the middle of the far box's front face, about 107 from the camera: past the default
    // reach but well within 200.
    const Vector3 beyond = camera->worldToScreenPoint({40, 0, 89.5f});
    EXPECT_FALSE(Physics::pointerPick({beyond.x, beyond.y}, hit));
    ASSERT_TRUE(Physics::pointerPick({beyond.x, beyond.y}, hit, 200));
    EXPECT_EQ(hit.gameObject()->name(), "beyond");
}

TEST_F(PointerPick, WithoutAMainCameraNothingIsPickedAndOneLineIsLogged) {
    box("front", {0, 0, 0});
    camera->gameObject().setTag("Untagged");
    RaycastHit hit;
    EXPECT_FALSE(Physics::pointerPick(kCentre, hit));
    // Asked twice on purpose, so that a message repeated on each failed pick would show up in the
    // count below.
    EXPECT_FALSE(Physics::pointerPick(kCentre, hit));
    int lines = 0;
    for (const LogLine& line : Log::lines()) {
        lines += line.kind == LogKind::Error && line.text.find("no main camera") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(PointerPick, LocatorPointsAtTheColliderCentreAsTheMainCameraSeesIt) {
    GameObject* front = box("front", {0, 0, 0});
    GameObject* hidden = box("hidden", {0, 0, 5}, {0.5f, 0.5f, 0.5f});
    GameObject* aside = box("aside", {100, 0, 0});
    GameObject* behind = box("behind", {0, 0, -20});

    const std::optional<LocatedPoint> seen = ScreenLocator::locate(*front); // registered by the world
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(approxEqual(seen->point, kCentre, 1e-3f));
    EXPECT_TRUE(seen->onScreen);
    EXPECT_TRUE(seen->topmost);

    // The small box lies fully behind the front one, so it is on screen but not topmost.
    const std::optional<LocatedPoint> covered = Physics::locate(*hidden);
    ASSERT_TRUE(covered.has_value());
    EXPECT_TRUE(covered->onScreen);
    EXPECT_FALSE(covered->topmost);

    // An object out of view still has a located point, so reading the optional is fine here; only
    // the object without a collider gives none.
    EXPECT_FALSE(Physics::locate(*aside)->onScreen);
    EXPECT_FALSE(Physics::locate(*behind)->onScreen);
    EXPECT_FALSE(Physics::locate(*GameObject::create("no collider")).has_value());
}

} // namespace
