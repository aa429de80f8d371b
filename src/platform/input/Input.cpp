/*
 * Turns the queue of raw events into one fixed picture of the frame and answers the static queries
 * from it. beginFrame first clears what lasts a single frame, then replays the queue in arrival
 * order, then builds the touch list that game code sees. Held buttons, living touches and the last
 * mouse position carry over between frames. The pointer queries prefer the oldest real touch to
 * the mouse.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

void InputState::beginFrame() {
    mouseDown_ = false;
    mouseUp_ = false;
    mouseDelta_ = {};
    back_ = false;
    backUsed_ = false;
    focusChanges_.clear();
    // A lifted finger stays listed for the frame in which it ended, so game code can see that
    // phase, and goes at the start of the next one.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Surviving touches start the frame as stationary with no movement; only an event replayed
    // below changes that.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    for (const InputEvent& e : queue_) {
        switch (e.kind) {
        case InputEventKind::PointerDown:
            mouseDelta_ = mouseDelta_ + (e.position - mousePosition_);
            mousePosition_ = e.position;
            mouseDown_ = true;
            mouseHeld_ = true;
            break;
        case InputEventKind::PointerMove:
            // Deltas add up over the events of a frame: from (10, 10), moves to (15, 10) and (18,
            // 12) give (8, 2).
            mouseDelta_ = mouseDelta_ + (e.position - mousePosition_);
            mousePosition_ = e.position;
            break;
        case InputEventKind::PointerUp:
            mouseDelta_ = mouseDelta_ + (e.position - mousePosition_);
            mousePosition_ = e.position;
            // A release counts only after a press, either held from before or made in this frame;
            // a stray one just updates the position.
            if (mouseHeld_ || mouseDown_) {
                mouseUp_ = true;
            }
            mouseHeld_ = false;
            break;
        case InputEventKind::TouchDown:
        case InputEventKind::TouchMove:
        case InputEventKind::TouchUp:
            applyTouch(e);
            break;
        case InputEventKind::Back:
            back_ = true;
            break;
        case InputEventKind::Focus:
            focusChanges_.push_back(e.focused);
            break;
        case InputEventKind::Quit:
            // beginFrame does not clear this flag, so a quit request stands until reset.
            quit_ = true;
            break;
        }
    }
    queue_.clear();

    // Real touches hide the mouse completely, also in the frame where the last of them ends.
    if (!touches_.empty()) {
        visibleTouches_ = touches_;
    } else if (mouseDown_ || mouseHeld_ || mouseUp_) {
        Touch t;
        t.fingerId = 0;
        t.position = mousePosition_;
        t.deltaPosition = mouseDelta_;
        if (mouseDown_) {
            t.phase = TouchPhase::Began;
        } else if (mouseUp_) {
            t.phase = TouchPhase::Ended;
        } else {
            t.phase = (mouseDelta_.x != 0 || mouseDelta_.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        visibleTouches_.assign(1, t);
    } else {
        visibleTouches_.clear();
    }
}

// Matches the event to a touch by finger id. A finger that ended and went down again within the
// frame gets a new entry at the back, which keeps the list in order of beginning. A second down
// for a finger still alive is handled as a move.
void InputState::applyTouch(const InputEvent& e) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.touchId; });
    if (e.kind == InputEventKind::TouchDown && (it == touches_.end() || it->phase == TouchPhase::Ended)) {
        if (it != touches_.end()) {
            touches_.erase(it);
        }
        touches_.push_back({e.touchId, e.position, {}, TouchPhase::Began});
        return;
    }
    if (it == touches_.end()) {
        return; // a move or lift of a finger that never went down
    }
    it->deltaPosition = it->deltaPosition + (e.position - it->position);
    it->position = e.position;
    if (e.kind == InputEventKind::TouchUp) {
        it->phase = TouchPhase::Ended;
    } else if (it->phase != TouchPhase::Began) {
        it->phase = TouchPhase::Moved;
    }
}

// Replaces the whole state, so events still queued, the mouse position and a quit request are
// dropped too.
void InputState::reset() {
    *this = InputState();
}

// Only the front touch counts. If it ends while a second finger is down, this is false for that
// frame; in the next one the second finger is at the front and the pointer counts as held again,
// at that finger's position.
bool InputState::pointerHeld() const {
    if (hasRealTouches()) {
        const TouchPhase p = touches_.front().phase;
        return p != TouchPhase::Ended && p != TouchPhase::Canceled;
    }
    return mouseHeld_;
}

bool InputState::pointerUp() const {
    if (hasRealTouches()) {
        return touches_.front().phase == TouchPhase::Ended;
    }
    return mouseUp_;
}

Vector2 InputState::pointerPosition() const {
    return hasRealTouches() ? touches_.front().position : mousePosition_;
}

Vector2 InputState::pointerDelta() const {
    return hasRealTouches() ? touches_.front().deltaPosition : mouseDelta_;
}

namespace {
const InputState& state() {
    return Engine::current().input();
}
} // namespace

// Button 0 means the primary pointer, so a real touch answers here too; other buttons always read
// as not pressed.
bool Input::getMouseButtonDown(int button) {
    return button == 0 && state().pointerDown();
}
bool Input::getMouseButton(int button) {
    return button == 0 && state().pointerHeld();
}
bool Input::getMouseButtonUp(int button) {
    return button == 0 && state().pointerUp();
}
Vector2 Input::mousePosition() {
    return state().pointerPosition();
}
int Input::touchCount() {
    return static_cast<int>(state().touches().size());
}
Touch Input::getTouch(int index) {
    // This is the visible list, so index 0 may be the touch made from the mouse.
    const auto& touches = state().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<size_t>(index)];
}
bool Input::pointerDown() {
    return state().pointerDown();
}
bool Input::pointerHeld() {
    return state().pointerHeld();
}
bool Input::pointerUp() {
    return state().pointerUp();
}
Vector2 Input::pointerPosition() {
    return state().pointerPosition();
}
Vector2 Input::pointerDelta() {
    return state().pointerDelta();
}
bool Input::backKeyDown() {
    return state().backPressed();
}
void Input::useBackKey() {
    Engine::current().input().useBack();
}
bool Input::backKeyUsed() {
    return state().backUsed();
}

} // namespace platform
