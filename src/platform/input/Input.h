#pragma once

// This frame's input. The platform (the window) or a test pushes events as they happen; at the start
// of each frame the engine turns the queued events into the state that game code reads for the whole
// frame. Positions are screen pixels, origin bottom-left, y up.
//
// The primary pointer is the left mouse button, or the first touch when real touches exist. When no
// real touch exists the mouse also acts as touch 0, so touch-driven code works with a mouse.

#include "platform/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventKind { PointerDown, PointerMove, PointerUp, TouchDown, TouchMove, TouchUp, Back, Focus, Quit };

struct InputEvent {
    InputEventKind kind;
    Vector2 position;
    int touchId = 0;
    bool focused = true;
};

class InputState {
public:
    /// Queues an event for the next frame.
    void push(const InputEvent& event) { queue_.push_back(event); }
    /// Applies the queued events; called by the engine once per frame, first.
    void beginFrame();
    /// Forgets held pointers and touches (a scene test starting over).
    void reset();

    bool pointerDown() const { return mouseDown_ || (hasRealTouches() && touches_.front().phase == TouchPhase::Began); }
    bool pointerHeld() const;
    bool pointerUp() const;
    Vector2 pointerPosition() const;
    Vector2 pointerDelta() const;

    bool mouseButtonDown() const { return mouseDown_; }
    bool mouseButton() const { return mouseHeld_; }
    bool mouseButtonUp() const { return mouseUp_; }
    Vector2 mousePosition() const { return mousePosition_; }

    /// Touches of this frame: the real ones, or the mouse as touch 0 while none exist.
    const std::vector<Touch>& touches() const { return visibleTouches_; }
    bool backPressed() const { return back_; }
    /// Marks this frame's back press as answered (a panel closed); cleared with the next frame.
    void useBack() { backUsed_ = back_; }
    bool backUsed() const { return backUsed_; }
    /// Focus changes that arrived this frame, in order.
    const std::vector<bool>& focusChanges() const { return focusChanges_; }
    bool quitRequested() const { return quit_; }

private:
    bool hasRealTouches() const { return !touches_.empty(); }
    void applyTouch(const InputEvent& e);

    std::vector<InputEvent> queue_;
    bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
    Vector2 mousePosition_, mouseDelta_;
    bool mouseMoved_ = false;
    std::vector<Touch> touches_; ///< real touches alive this frame, in the order they began
    std::vector<Touch> visibleTouches_;
    bool back_ = false;
    bool backUsed_ = false;
    std::vector<bool> focusChanges_;
    bool quit_ = false;
};

/// Game-facing read access to the current engine's input.
class Input {
public:
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    /// The touch at this index of touchCount(); a default touch outside the range.
    static Touch getTouch(int index);
    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    static Vector2 pointerPosition();
    static Vector2 pointerDelta();
    /// The device back key (Escape on desktop) went down this frame.
    static bool backKeyDown();
    /// Says that a component answered this frame's back press, so that later readers (the menu's quit
    /// rule, which acts in lateUpdate) leave it alone; does nothing in a frame without one.
    static void useBackKey();
    /// This frame's back press was answered by a component (see useBackKey).
    static bool backKeyUsed();
};

} // namespace platform
