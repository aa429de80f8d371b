/*
 * Drives a draggable knife with synthetic pointer events and checks where it ends up. The fixture
 * places a main camera at z = -10 and the knife at (1, 2, 0). Tests name world points, the camera
 * projects them to pixels, and the component must turn those pixels back into points on its drag
 * plane. Each pushed event is followed by one frame, in which the component reacts to it.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/kits/DragComponent.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

using platform::Camera;
using platform::DragComponent;
using platform::DragPlane;
using platform::GameObject;
using platform::InputEvent;
using platform::InputEventKind;
using platform::Vector2;
using platform::Vector3;

namespace {

class Drag : public testing_support::EngineTest {
protected:
    Drag() {
        GameObject* eye = GameObject::create("camera");
        eye->setTag("MainCamera");
        eye->transform().setPosition({0, 0, -10});
        camera = eye->addComponent<Camera>();
        knife = GameObject::create("knife");
        knife->transform().setPosition({1, 2, 0});
        drag = knife->addComponent<DragComponent>();
    }

    // Uses the camera's pose at the time of the call, so a test that moves the camera does so
    // before its first pointer event.
    Vector2 pixelOf(Vector3 world) const { return toVector2(camera->worldToScreenPoint(world)); }

    void pointer(InputEventKind kind, Vector3 world) {
        engine.input().push(InputEvent{kind, pixelOf(world)});
        frames(1);
    }

    void expectAt(Vector3 expected) const {
        EXPECT_TRUE(platform::approxEqual(knife->transform().position(), expected, 1e-3f))
            << knife->transform().position().x << ", " << knife->transform().position().y << ", "
            << knife->transform().position().z;
    }

    Camera* camera = nullptr;
    GameObject* knife = nullptr;
    DragComponent* drag = nullptr;
};

TEST_F(Drag, FollowsThePointerOnTheCameraPlaneKeepingTheGrabOffset) {
    // Grabbed at (0.5, 1.5), the knife at (1, 2) keeps an offset of (0.5, 0.5), so the pointer at
    // (3, -1) puts it at (3.5, -0.5).
    pointer(InputEventKind::PointerDown, {0.5f, 1.5f, 0});
    EXPECT_TRUE(drag->isDragging());
    expectAt({1, 2, 0});

    pointer(InputEventKind::PointerMove, {3, -1, 0});
    expectAt({3.5f, -0.5f, 0});
    pointer(InputEventKind::PointerMove, {0, 0, 0});
    expectAt({0.5f, 0.5f, 0});

    pointer(InputEventKind::PointerUp, {0, 0, 0});
    EXPECT_FALSE(drag->isDragging());
    pointer(InputEventKind::PointerMove, {4, 4, 0});
    expectAt({0.5f, 0.5f, 0});
}

TEST_F(Drag, UsesAGivenPlane) {
    // The floor y = 2 seen from a camera looking down at it.
    camera->transform().setPosition({0, 10, -10});
    camera->transform().setRotation(platform::Quaternion::euler(45, 0, 0));
    drag->setPlane(DragPlane{{0, 2, 0}, Vector3::up()});
    // The knife lies (1, 0, -1) from this grab point, so the pointer at (-2, 2, 3) brings it to
    // (-1, 2, 2).
    pointer(InputEventKind::PointerDown, {0, 2, 1});
    pointer(InputEventKind::PointerMove, {-2, 2, 3});
    expectAt({-1, 2, 2});
}

TEST_F(Drag, DoesNothingWhileSwitchedOff) {
    drag->setEnabled(false);
    pointer(InputEventKind::PointerDown, {1, 2, 0});
    pointer(InputEventKind::PointerMove, {3, 3, 0});
    expectAt({1, 2, 0});

    drag->setEnabled(true);
    // Switched on mid-hold, the drag starts where the pointer is: no jump.
    pointer(InputEventKind::PointerMove, {2, 3, 0});
    // The offset is taken in this frame: (1, 2) - (2, 3) = (-1, -1), which then sends the pointer
    // at (3, 3) to (2, 2).
    expectAt({1, 2, 0});
    pointer(InputEventKind::PointerMove, {3, 3, 0});
    expectAt({2, 2, 0});
}

TEST_F(Drag, AConstraintKeepsTheDraggedObjectInItsRange) {
    auto* constraint = knife->addComponent<platform::LocalPositionConstraint>();
    constraint->x = {.enabled = true, .min = -1, .max = 2};
    pointer(InputEventKind::PointerDown, {1, 2, 0});
    pointer(InputEventKind::PointerMove, {5, 3, 0});
    expectAt({2, 3, 0});
    // The drag follows the pointer, not the clamped position.
    pointer(InputEventKind::PointerMove, {1.5f, 1, 0});
    // An offset taken again from the clamped x of 2 under a pointer at 5 would be -3, and x would
    // stop at -1 instead of 1.5.
    expectAt({1.5f, 1, 0});
}

} // namespace
