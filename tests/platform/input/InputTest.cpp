/*
 * Checks how queued input events become the state of one frame. Events are pushed first and take
 * effect at the next beginFrame, which also ends whatever lasts a single frame, such as presses,
 * lifts, movement and focus changes. The mouse appears as a touch of its own until real touches
 * arrive.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

using platform::InputEvent;
using platform::InputEventKind;
using platform::InputState;
using platform::TouchPhase;
using platform::Vector2;

namespace {

void push(InputState& s, InputEventKind kind, Vector2 p, int id = 0) {
    s.push(InputEvent{kind, p, id});
}

TEST(Input, MouseIsThePrimaryPointerAndTouchZeroWhileNoTouchExists) {
    InputState s;
    push(s, InputEventKind::PointerDown, {10, 20});
    s.beginFrame();
    EXPECT_TRUE(s.pointerDown());
    EXPECT_TRUE(s.pointerHeld());
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);

    push(s, InputEventKind::PointerMove, {15, 20});
    s.beginFrame();
    EXPECT_FALSE(s.pointerDown());
    // Movement is counted per frame: 15 - 10 = 5 here, and 0 in the next frame, which has no
    // events.
    EXPECT_EQ(s.pointerDelta().x, 5);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);

    s.beginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(s.pointerDelta().x, 0);

    push(s, InputEventKind::PointerUp, {15, 20});
    s.beginFrame();
    EXPECT_TRUE(s.pointerUp());
    EXPECT_FALSE(s.pointerHeld());
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);

    // A lifted touch is still listed as Ended for one frame, so readers can react to it, and is
    // gone after this call.
    s.beginFrame();
    EXPECT_TRUE(s.touches().empty());
    EXPECT_FALSE(s.pointerUp());
}

TEST(Input, RealTouchesReplaceTheMouseAndKeepTheirOrder) {
    InputState s;
    push(s, InputEventKind::TouchDown, {1, 1}, 7);
    push(s, InputEventKind::TouchDown, {2, 2}, 3);
    s.beginFrame();
    ASSERT_EQ(s.touches().size(), 2u);
    // Touches are listed in the order they went down, not by finger id. The first one also drives
    // the pointer, hence its position x = 1.
    EXPECT_EQ(s.touches()[0].fingerId, 7);
    EXPECT_TRUE(s.pointerDown());
    EXPECT_EQ(s.pointerPosition().x, 1);

    push(s, InputEventKind::TouchMove, {4, 2}, 3);
    push(s, InputEventKind::TouchUp, {1, 1}, 7);
    s.beginFrame();
    // The lifted finger keeps its place for this frame, so finger 3 stays at index 1, with a
    // movement of 4 - 2 = 2. It moves up to index 0 in the next frame.
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches()[1].deltaPosition.x, 2);
    // The pointer is released with finger 7, although finger 3 is still down.
    EXPECT_TRUE(s.pointerUp());

    s.beginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].fingerId, 3);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);

    // A lift of a finger that never went down changes nothing.
    push(s, InputEventKind::TouchUp, {9, 9}, 42);
    s.beginFrame();
    EXPECT_EQ(s.touches().size(), 1u);
}

TEST(Input, BackAndFocusLastOneFrame) {
    InputState s;
    s.push({InputEventKind::Back});
    // Focus lost and regained within one frame is kept as two changes in order; keeping just the
    // last state would hide the interruption.
    s.push({InputEventKind::Focus, {}, 0, false});
    s.push({InputEventKind::Focus, {}, 0, true});
    s.beginFrame();
    EXPECT_TRUE(s.backPressed());
    EXPECT_EQ(s.focusChanges(), (std::vector<bool>{false, true}));
    s.beginFrame();
    EXPECT_FALSE(s.backPressed());
    EXPECT_TRUE(s.focusChanges().empty());
}

} // namespace
