#pragma once

// What the EventSystem tells UI components about the primary pointer, and the interfaces through which
// it tells them. A component takes part by deriving from the interfaces it handles; each event goes to
// the nearest object, at or above the one the UI ray cast hit, that has an enabled component on an
// active object handling it, and to every such component there (see EventSystem.h for the rules).

#include "platform/math/Vector2.h"

namespace platform {

/// The primary pointer at the moment of an event; screen pixels.
struct PointerEventData {
    /// Where the pointer is now.
    Vector2 position;
    /// How far it moved since the previous frame.
    Vector2 delta;
    /// Where the press began.
    Vector2 pressPosition;
    /// True: a drag begins only once the pointer is the EventSystem's drag threshold from the press;
    /// a drag handler may clear it in onInitializePotentialDrag to drag from the first movement.
    bool useDragThreshold = true;
    /// True between onBeginDrag and onEndDrag.
    bool dragging = false;
};

/// Receives the press over it (or over a child that does not handle it).
class PointerDownHandler {
public:
    /// Handlers are components; the engine destroys them.
    virtual ~PointerDownHandler() = default;
    /// The pointer went down.
    virtual void onPointerDown(const PointerEventData& event) = 0;
};

/// The object that received the press receives its release, wherever the pointer is then.
class PointerUpHandler {
public:
    /// Handlers are components; the engine destroys them.
    virtual ~PointerUpHandler() = default;
    /// The pointer went up, or a drag of another object took the press over.
    virtual void onPointerUp(const PointerEventData& event) = 0;
};

/// A click: pressed and released over the same handler, with no drag of another object between.
class PointerClickHandler {
public:
    /// Handlers are components; the engine destroys them.
    virtual ~PointerClickHandler() = default;
    /// The press ended over this handler.
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

/// The pointer entering and leaving the object or its children.
class PointerHoverHandler {
public:
    /// Handlers are components; the engine destroys them.
    virtual ~PointerHoverHandler() = default;
    /// The pointer is now over the object or one of its children.
    virtual void onPointerEnter(const PointerEventData& /*event*/) {}
    /// The pointer is over neither the object nor its children any more.
    virtual void onPointerExit(const PointerEventData& /*event*/) {}
};

/// Dragging with the pointer held: the nearest drag handler above the pressed object gets the drag.
class DragHandler {
public:
    /// Handlers are components; the engine destroys them.
    virtual ~DragHandler() = default;
    /// At the press, before any movement; may clear useDragThreshold.
    virtual void onInitializePotentialDrag(PointerEventData& /*event*/) {}
    /// The first movement past the threshold.
    virtual void onBeginDrag(const PointerEventData& /*event*/) {}
    /// Every frame the held pointer moves while dragging, the first one included.
    virtual void onDrag(const PointerEventData& event) = 0;
    /// The pointer went up after a drag.
    virtual void onEndDrag(const PointerEventData& /*event*/) {}
};

} // namespace platform
