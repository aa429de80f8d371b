/*
 * Checks the camera's conversions between world and screen, its projection settings and the choice
 * of the main camera. Expected pixels assume a 540 by 960 screen until a test resizes it, with y
 * growing upward from the bottom edge. Most checks place a point by trigonometry, so that it must
 * land on the screen's centre or on an edge.
 */
#include "platform/render/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;
using testing_support::EngineTest;

class CameraMath : public EngineTest {
protected:
    // Each call makes a new object, so the order of calls is the creation order that Camera::main
    // goes by.
    Camera* camera(Vector3 position, Vector3 euler, const std::string& tag = "MainCamera") {
        GameObject* o = GameObject::create("camera");
        o->setTag(tag);
        o->transform().setPosition(position);
        o->transform().setEulerAngles(euler);
        return o->addComponent<Camera>();
    }
};

// Turns about all three axes, so a swapped or dropped axis shows up in the results.
const Vector3 kTurned{10, 30, 5};

TEST_F(CameraMath, PointStraightAheadProjectsToTheScreenCentreAtItsDistance) {
    const Camera* cam = camera({1, 2, 3}, kTurned);
    const Vector3 screen = cam->worldToScreenPoint(cam->transform().position() + cam->transform().forward() * 7);
    EXPECT_TRUE(approxEqual(screen, {270, 480, 7}, 1e-3f)) << screen.x << ", " << screen.y << ", " << screen.z;
    const Vector3 behind = cam->worldToScreenPoint(cam->transform().position() - cam->transform().forward() * 7);
    // The z of a screen point is the signed depth along forward, so a point behind the camera is
    // told apart by its negative z.
    EXPECT_NEAR(behind.z, -7, 1e-4f);
}

TEST_F(CameraMath, RayThroughTheCentreStartsOnTheNearPlaneAlongForward) {
    const Camera* cam = camera({1, 2, 3}, kTurned);
    const Ray ray = cam->screenPointToRay({270, 480});
    EXPECT_TRUE(approxEqual(ray.direction, cam->transform().forward(), 1e-5f));
    EXPECT_TRUE(approxEqual(ray.origin, cam->transform().position() + cam->transform().forward() * 0.3f, 1e-5f));
}

TEST_F(CameraMath, ScreenPointOfAPointAlongAPixelsRayIsThatPixel) {
    const Camera* cam = camera({-4, 1, 2}, kTurned);
    const Vector2 pixels[] = {{0, 0}, {540, 960}, {0, 960}, {100, 800}, {400, 30}};
    for (const Vector2 p : pixels) {
        for (const float d : {0.5f, 10.0f, 300.0f}) {
            const Vector3 s = cam->worldToScreenPoint(cam->screenPointToRay(p).getPoint(d));
            // The tolerance grows with distance, as float error does: 0.003 pixels at 0.5 and
            // about 0.6 at 300.
            EXPECT_NEAR(s.x, p.x, 2e-3f * (1 + d)) << p.x << ", " << p.y << " at " << d;
            EXPECT_NEAR(s.y, p.y, 2e-3f * (1 + d)) << p.x << ", " << p.y << " at " << d;
            EXPECT_GT(s.z, 0.0f);
        }
    }
}

TEST_F(CameraMath, PositiveXRotationLooksDown) {
    const Camera* cam = camera({0, 0, 0}, {30, 0, 0});
    EXPECT_LT(cam->transform().forward().y, -0.49f);
    // At 30 degrees down, a point 10 ahead must lie tan(30) * 10, about 5.77, below to be on the
    // view axis. Its z is compared with itself below, so only x and y are checked.
    const Vector3 below = cam->worldToScreenPoint({0, -std::tan(Mathf::kPi / 6) * 10, 10});
    EXPECT_TRUE(approxEqual(below, {270, 480, below.z}, 1e-3f));
    EXPECT_GT(cam->worldToScreenPoint({0, 0, 10}).y, 480.0f) << "the horizon sits above the centre";
}

TEST_F(CameraMath, FieldOfViewIsVerticalAndAspectFollowsTheScreen) {
    Camera* cam = camera({0, 0, 0}, {});
    // With the default 60 degree field of view, half of it reaches tan(30) * 10 up at depth 10,
    // which is the top edge.
    EXPECT_NEAR(cam->worldToScreenPoint({0, std::tan(Mathf::kPi / 6) * 10, 10}).y, 960.0f, 1e-2f);
    Screen::setSize(1000, 500);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    // The horizontal reach is the vertical one times the aspect of 2, hence the factor 20 at depth
    // 10.
    EXPECT_NEAR(cam->worldToScreenPoint({std::tan(Mathf::kPi / 6) * 20, 0, 10}).x, 1000.0f, 1e-2f);
    cam->setFieldOfView(90);
    EXPECT_NEAR(cam->worldToScreenPoint({0, 10, 10}).y, 500.0f, 1e-2f);
    // At 90 degrees the half angle is 45, so height equals depth at the top edge and clip y / w
    // must be 1.
    const Vector4 clip = cam->projectionMatrix() * toVector4(cam->viewMatrix().multiplyPoint3x4({0, 10, 10}), 1);
    EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-5f) << "the renderer's matrices agree with the picking";
}

TEST_F(CameraMath, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
    camera({}, {}, "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = camera({}, {});
    Camera* second = camera({}, {});
    EXPECT_EQ(Camera::main(), first);
    // No frame runs between these steps, so main must answer from the current enabled and active
    // states each time.
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first->setEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}

} // namespace
