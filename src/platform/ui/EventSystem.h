#pragma once

// Delivers the primary pointer (the left mouse button or the first touch) to the UI, as the engine we
// model does. It is an engine subsystem: the program creates one, adds it to the engine and keeps it
// alive while the engine runs (tests do the same). While it exists, the scenario runner's registries
// know the UI (see UiRunnerQueries.h).
//
// When: every frame in the engine's afterUpdate phase (after update, delayed calls and routines,
// before tweens and lateUpdate), so a handler sees this frame's input, a tween it starts moves in the
// same frame, and a scene it loads takes over at the start of the next frame.
//
// What, each frame, with the UI ray cast at the pointer (UiRaycast.h) naming the object under it:
//   1. press (the pointer went down): onPointerDown to the nearest handler at or above the object; the
//      pressed object is that handler, else the nearest click handler; the nearest drag handler is
//      noted and gets onInitializePotentialDrag;
//   2. release (the pointer went up): onPointerUp to the pressed object; onPointerClick to it when the
//      nearest click handler of the object under the pointer now is the pressed object (so a press
//      that moves off a button before the release does not click it); onEndDrag after a drag;
//   3. hover: onPointerExit and onPointerEnter to the objects the pointer left and entered (an object
//      counts as entered while the pointer is over it or one of its children);
//   4. drag (held and moving): onBeginDrag once the pointer is dragThreshold pixels from the press (at
//      the first movement when the handler cleared useDragThreshold), then onDrag on every move. A drag
//      of another object than the pressed one takes the press over: the pressed object gets its
//      onPointerUp at once and no click follows.
// Events go only to enabled components on active objects. A press and a release in the same frame
// make a click.

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

/// The subsystem that turns the primary pointer into UI events.
class EventSystem final : public EngineSubsystem {
public:
    /// Becomes the current event system and registers the UI's answers with the scenario runner's
    /// registries.
    EventSystem();
    /// Leaves the current engine's subsystems, stops being current and withdraws the answers.
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The event system that exists now; nullptr when none does.
    static EventSystem* current();

    /// The pointer-over-UI test: the UI ray cast at the primary pointer hits at least one graphic.
    static bool isPointerOverUI();
    /// The same at the touch with this finger id (the mouse is touch 0 while no real touch exists);
    /// false when no such touch is down this frame.
    static bool isPointerOverUI(int touchId);

    /// Pixels between the press and the pointer before a drag begins; 10 unless set.
    float dragThreshold = 10.0f;

    /// The object that holds the current press; nullptr when none.
    GameObject* pressedObject() const { return pressed_.get(); }
    /// The object the pointer is over (the top of the UI ray cast); nullptr when none.
    GameObject* hoveredObject() const { return hovered_.get(); }

    /// Delivers this frame's pointer events.
    void afterUpdate() override;

private:
    void press(GameObject* over);
    void release(GameObject* over);
    void hover(GameObject* over);
    void drag();

    PointerEventData data_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragged_;
    Ref<GameObject> hovered_;
    bool eligibleForClick_ = false;
};

} // namespace platform
