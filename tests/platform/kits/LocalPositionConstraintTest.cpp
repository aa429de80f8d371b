/*
 * Checks that a constraint component holds an object's local position inside a range per axis.
 * Each test sets ranges or the enabled switch, writes a position directly or through a tween, runs
 * frames and reads the local position back.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/tween/Tween.h"

using platform::AxisRange;
using platform::GameObject;
using platform::LocalPositionConstraint;
using platform::Vector3;

namespace {

using Constraint = testing_support::EngineTest;

TEST_F(Constraint, ClampsEachAxisThatIsSwitchedOn) {
    struct Case {
        AxisRange x, y, z;
        Vector3 expected;
    };
    const AxisRange off{};
    const Case cases[] = {
        {off, off, off, {5, -5, 0.5f}},
        {{true, 0, 1}, off, off, {1, -5, 0.5f}},
        {off, {true, -2, 2}, off, {5, -2, 0.5f}},
        {off, off, {true, 0, 0.2f}, {5, -5, 0.2f}},
        {{true, 6, 8}, {true, -6, -5}, {true, 0, 1}, {6, -5, 0.5f}},
        {{true, 1, 0}, off, off, {1, -5, 0.5f}},
    };
    GameObject* parent = GameObject::create("lipstick");
    // The parent's offset tells local from world clamping: world x is 105 here, and clamping that
    // to 1 would leave a local x of -99.
    parent->transform().setPosition({100, 0, 0});
    GameObject* knife = GameObject::create("knife", &parent->transform());
    auto* constraint = knife->addComponent<LocalPositionConstraint>();
    // In the last case min 1 is above max 0, and min wins: x goes from 5 to 1.
    for (const Case& c : cases) {
        // The clamp overwrites the position, so each case has to start again from the same one.
        knife->transform().setLocalPosition({5, -5, 0.5f});
        constraint->x = c.x;
        constraint->y = c.y;
        constraint->z = c.z;
        frames(1);
        EXPECT_TRUE(platform::approxEqual(knife->transform().localPosition(), c.expected));
    }
}

TEST_F(Constraint, ActsAfterTweensAndNotWhileSwitchedOff) {
    GameObject* knife = GameObject::create("knife");
    auto* constraint = knife->addComponent<LocalPositionConstraint>();
    constraint->y = {.enabled = true, .min = 0, .max = 1};

    // The tween brings y to 3 within the one frame. Reading 1 afterwards shows that the clamp ran
    // later, as the other order would leave 3.
    platform::Tween::moveLocalY(knife->transform(), 3.0f, 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(knife->transform().localPosition().y, 1.0f);

    constraint->setEnabled(false);
    knife->transform().setLocalPosition({0, 3, 0});
    frames(2);
    EXPECT_FLOAT_EQ(knife->transform().localPosition().y, 3.0f);

    constraint->setEnabled(true);
    frames(1);
    EXPECT_FLOAT_EQ(knife->transform().localPosition().y, 1.0f);
}

} // namespace
