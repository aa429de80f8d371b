/*
 * Checks that each kind of tween writes the right property in the right space: world or local
 * rotation, single position axes, scale, relative ends and free values. Objects are given a turned
 * or shifted parent where world and local results must differ. Time moves in quarter-second steps,
 * so a one-second tween is half done after two. Start values are read when a tween really begins,
 * after its delay, which lets changes made in between count.
 */
#include "TweenTestSupport.h"

#include "platform/core/Time.h"

#include <functional>

using platform::Quaternion;
using platform::Transform;
using platform::Tween;
using platform::TweenHandle;
using platform::Vector3;
using tweentest::Hook;

namespace {

class TweenTargets : public tweentest::TweenTest {};

TEST_F(TweenTargets, RotationTurnsTheShortWayThroughZero) {
    Transform& t = make("wheel");
    // From 350 to 10 the short way is 20 degrees, passing 0 at half time and 5 at three quarters.
    // Blending the plain angles would be at 180 halfway.
    t.setLocalEulerAngles({0, 350, 0});
    Tween::rotate(t, {0, 10, 0}, 1.0f);
    step(2);
    EXPECT_NEAR(Quaternion::angle(t.rotation(), Quaternion::identity()), 0.0f, 0.01f);
    step(1);
    EXPECT_NEAR(Quaternion::angle(t.rotation(), Quaternion::euler(0, 5, 0)), 0.0f, 0.01f);
}

// A std::function is needed because two of the cases capture the target quaternion; world selects
// which of the child's rotations is compared.
struct RotationCase {
    const char* name;
    std::function<TweenHandle(Transform&)> start;
    bool world;
    Quaternion expected;
};

TEST_F(TweenTargets, RotationTweensReachTheirTargetInTheirOwnSpace) {
    const Quaternion q = Quaternion::euler(0, 45, 0);
    const RotationCase cases[] = {
        {"rotate",
         [](Transform& t) {
             return Tween::rotate(t, {0, 45, 0}, 1.0f);
         },
         true, q},
        {"rotateLocal",
         [](Transform& t) {
             return Tween::rotateLocal(t, {0, 45, 0}, 1.0f);
         },
         false, q},
        {"rotateQuaternion", [&](Transform& t) { return Tween::rotateQuaternion(t, q, 1.0f); }, true, q},
        {"rotateLocalQuaternion", [&](Transform& t) { return Tween::rotateLocalQuaternion(t, q, 1.0f); }, false, q},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = make("parent");
        // Under a parent turned by 90 degrees, a world angle of 45 is a local one of -45, so a
        // tween working in the wrong space ends in the wrong place.
        parent.setLocalEulerAngles({0, 90, 0});
        Transform& child = make("child");
        child.setParent(&parent, false);
        c.start(child);
        step(4);
        EXPECT_TRUE(mathtest::near(c.world ? child.rotation() : child.localRotation(), c.expected, 1e-5f));
    }
}

// The move functions share one signature and capture nothing, so plain function pointers do. The
// local flag selects which position is read back.
struct AxisCase {
    const char* name;
    TweenHandle (*start)(Transform&, float, float);
    int axis;
    bool local;
};

float axisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The vector is a copy, and the conditional names one of its members, so the assignment changes
// that member alone and the caller's vector is untouched.
Vector3 withAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
    return v;
}

TEST_F(TweenTargets, SingleAxisTweensLeaveTheOtherAxesToOtherCode) {
    const AxisCase cases[] = {
        {"moveX", Tween::moveX, 0, false},          {"moveY", Tween::moveY, 1, false},
        {"moveZ", Tween::moveZ, 2, false},          {"moveLocalX", Tween::moveLocalX, 0, true},
        {"moveLocalY", Tween::moveLocalY, 1, true}, {"moveLocalZ", Tween::moveLocalZ, 2, true},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The shifted parent keeps the spaces apart: the child's local x of 1 is 11 in the world.
        // Moving to 5, moveX passes 8 halfway and moveLocalX passes 3.
        Transform& parent = make("parent", {10, 20, 30});
        Transform& child = make("child");
        child.setParent(&parent, false);
        child.setLocalPosition({1, 2, 3});
        // Other code drags the two other local coordinates every frame, before tweens run.
        auto* hook = child.gameObject().addComponent<Hook>();
        // Keeps the tweened coordinate and forces the other two to 100. A tween that wrote back a
        // whole position remembered from its start would undo this, and the checks for 100 would
        // fail.
        hook->onUpdate = [&child, axis = c.axis] {
            child.setLocalPosition(withAxis({100, 100, 100}, axis, axisOf(child.localPosition(), axis)));
        };
        const float startValue = axisOf(c.local ? child.localPosition() : child.position(), c.axis);
        c.start(child, 5, 1.0f);
        step(2);
        const Vector3 at = c.local ? child.localPosition() : child.position();
        EXPECT_FLOAT_EQ(axisOf(at, c.axis), (startValue + 5) / 2);
        for (int other = 0; other < 3; ++other) {
            if (other != c.axis) {
                EXPECT_EQ(axisOf(child.localPosition(), other), 100.0f);
            }
        }
        step(2);
        EXPECT_FLOAT_EQ(axisOf(c.local ? child.localPosition() : child.position(), c.axis), 5.0f);
        // Takes the child and its hook along; the extra step lets the destruction finish before
        // the next case builds its own pair.
        platform::destroy(&parent.gameObject());
        step(1);
    }
}

// The float is the end value on each axis, not a factor: 1, 2, 3 becomes 3, 3, 3 and not 3, 6, 9.
// z is already there and stays put.
TEST_F(TweenTargets, ScaleByAFloatScalesAllThreeAxes) {
    Transform& t = make("box");
    t.setLocalScale({1, 2, 3});
    Tween::scale(t, 3.0f, 1.0f);
    step(2);
    EXPECT_EQ(t.localScale(), (Vector3{2, 2.5f, 3}));
    step(2);
    EXPECT_EQ(t.localScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweenTargets, RelativeEndIsAnOffsetFromTheStartReadWhenTheDelayEnds) {
    Transform& t = make("box", {1, 1, 1});
    Tween::move(t, {2, 0, 0}, 1.0f).setRelative().setDelay(0.5f);
    Transform& r = make("wheel");
    Tween::rotateLocal(r, {0, 30, 0}, 1.0f).setRelative();
    // Set after the tween was created but before its first update, so the start is 20 and the
    // relative end 20 + 30 = 50.
    r.setLocalEulerAngles({0, 20, 0});
    step(1);
    t.setPosition({5, 1, 1}); // moved during the delay: the offset applies from here
    step(5);
    EXPECT_EQ(t.position(), (Vector3{7, 1, 1}));
    EXPECT_TRUE(mathtest::near(r.localRotation(), Quaternion::euler(0, 50, 0), 1e-5f));
}

TEST_F(TweenTargets, ValueTweensDriveASetterFromAFixedStartOrFromTheirGetter) {
    std::vector<float> fixed;
    Tween::value(2, 6, 1.0f, [&](float v) { fixed.push_back(v); });
    float level = 1;
    Tween::value([&] { return level; }, [&](float v) { level = v; }, 9, 1.0f).setDelay(0.5f);
    step(1);
    // Halfway from 5 to 9 is the 7 expected below; from the 1 it held at creation it would have
    // been 5.
    level = 5; // the getter is read when the delay ends, not at creation
    step(3);
    EXPECT_FLOAT_EQ(level, 7.0f);
    step(2);
    EXPECT_EQ(level, 9.0f);
    // Six steps have run but only four values arrived: the setter is not called again once the
    // tween has reached its end.
    EXPECT_EQ(fixed, (std::vector<float>{3, 4, 5, 6}));
}

} // namespace
