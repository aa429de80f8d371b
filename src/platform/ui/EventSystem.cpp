/*
 * Turns each frame's pointer input into handler calls on UI objects. afterUpdate takes the object
 * under the pointer and runs press, release, hover and drag in that order, with data_ as the event
 * they share. Press chooses the pressed and dragged objects; release and drag work on them until
 * release clears them. They are held in Refs because handlers may destroy objects between the
 * steps.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/UiRunnerQueries.h"

#include <vector>

namespace platform {
namespace {

EventSystem* gCurrent = nullptr;

// The components of the object that handle H, taken before any is called: a handler may add or
// remove components.
template <class H>
std::vector<H*> handlersOn(GameObject& object) {
    std::vector<H*> out;
    for (const auto& c : object.components()) {
        // dynamic_cast crosses from the component to its handler interface and gives null when it
        // has none.
        if (auto* h = dynamic_cast<H*>(c.get()); h != nullptr && c->isActiveAndEnabled()) {
            out.push_back(h);
        }
    }
    return out;
}

template <class H>
bool handles(GameObject& object) {
    return !handlersOn<H>(object).empty();
}

// The nearest object at or above `object` with an enabled handler of H on it.
template <class H>
GameObject* handlerAbove(GameObject* object) {
    for (GameObject* o = object; o != nullptr; o = o->parentObject()) {
        if (handles<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

// Calls every handler of H on the object that is still enabled when its turn comes.
template <class H, class Call>
void send(GameObject* object, Call call) {
    // Null is allowed, so callers can pass on the result of a search that found nothing.
    if (object == nullptr) {
        return;
    }
    const Ref<GameObject> keep = object;
    for (H* h : handlersOn<H>(*object)) {
        auto* c = dynamic_cast<Component*>(h);
        if (!keep || c == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        call(*h);
    }
}

// Both walks go upwards, so the first match is the nearest shared object. An object counts as its
// own ancestor, and null on either side gives null.
GameObject* commonAncestor(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->parentObject()) {
        for (GameObject* y = b; y != nullptr; y = y->parentObject()) {
            if (x == y) {
                return x;
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem::EventSystem() {
    gCurrent = this;
    registerUiQueries();
}

EventSystem::~EventSystem() {
    if (Engine* engine = Engine::currentOrNull()) {
        engine->removeSubsystem(this);
    }
    // When a later instance has become current, the queries stay registered for it.
    if (gCurrent == this) {
        gCurrent = nullptr;
        unregisterUiQueries();
    }
}

EventSystem* EventSystem::current() {
    return gCurrent;
}

// Casts at the moment of the call instead of reading hovered_, which holds the previous frame's
// object until afterUpdate runs.
bool EventSystem::isPointerOverUI() {
    return UiRaycast::anyAt(Engine::current().input().pointerPosition());
}

bool EventSystem::isPointerOverUI(int touchId) {
    for (const Touch& t : Engine::current().input().touches()) {
        if (t.fingerId == touchId) {
            return UiRaycast::anyAt(t.position);
        }
    }
    return false;
}

void EventSystem::afterUpdate() {
    const InputState& input = Engine::current().input();
    data_.position = input.pointerPosition();
    data_.delta = input.pointerDelta();
    const std::vector<UiHit> hits = UiRaycast::hitsAt(data_.position);
    GameObject* over = hits.empty() ? nullptr : hits.front().object;

    // Press goes before release, so a tap within one frame already has a pressed object to click.
    if (input.pointerDown()) {
        press(over);
    }
    if (input.pointerUp()) {
        release(over);
    }
    // Handlers may have destroyed or hidden what the ray hit; hover with what is there now.
    hover(over != nullptr && !over->isDestroyPending() && over->activeInHierarchy() ? over : nullptr);
    if (input.pointerHeld() && !input.pointerUp()) {
        drag();
    }
}

void EventSystem::press(GameObject* over) {
    data_.pressPosition = data_.position;
    // Reset before onInitializePotentialDrag is sent, since that handler may clear it to drag
    // without a threshold.
    data_.useDragThreshold = true;
    data_.dragging = false;
    eligibleForClick_ = true;

    GameObject* target = handlerAbove<PointerDownHandler>(over);
    send<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.onPointerDown(data_); });
    // The click handler is only the second choice. If a child handles presses and its parent only
    // clicks, the child becomes the pressed object, release finds the parent, and no click
    // follows.
    if (target == nullptr) {
        target = handlerAbove<PointerClickHandler>(over);
    }
    pressed_ = target;
    GameObject* dragTarget = handlerAbove<DragHandler>(over);
    dragged_ = dragTarget;
    send<DragHandler>(dragTarget, [&](DragHandler& h) { h.onInitializePotentialDrag(data_); });
}

void EventSystem::release(GameObject* over) {
    GameObject* pressed = pressed_.get();
    send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
    // Looked up again from the object now under the pointer: sliding between two children of one
    // button still clicks it.
    if (pressed != nullptr && eligibleForClick_ && handlerAbove<PointerClickHandler>(over) == pressed) {
        send<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(data_); });
    }
    if (data_.dragging) {
        send<DragHandler>(dragged_.get(), [&](DragHandler& h) { h.onEndDrag(data_); });
    }
    // Cleared after the events, so the handlers above still see dragging and pressedObject as they
    // were.
    data_.dragging = false;
    eligibleForClick_ = false;
    pressed_.reset();
    dragged_.reset();
}

void EventSystem::hover(GameObject* over) {
    GameObject* before = hovered_.get();
    if (before == over) {
        return;
    }
    // Moving between two children of a panel exits and enters only what lies below the panel; the
    // panel itself gets no event.
    GameObject* common = commonAncestor(before, over);
    for (GameObject* o = before; o != nullptr && o != common; o = o->parentObject()) {
        send<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.onPointerExit(data_); });
    }
    // Set between the two loops, so exit handlers still find the old object in hoveredObject and
    // enter handlers the new one.
    hovered_ = over;
    for (GameObject* o = over; o != nullptr && o != common; o = o->parentObject()) {
        send<PointerHoverHandler>(o, [&](PointerHoverHandler& h) { h.onPointerEnter(data_); });
    }
}

void EventSystem::drag() {
    GameObject* target = dragged_.get();
    if (target == nullptr || (data_.delta.x == 0.0f && data_.delta.y == 0.0f)) {
        return;
    }
    if (!data_.dragging) {
        const Vector2 moved = data_.position - data_.pressPosition;
        // Squared lengths spare the root: at threshold 10 a move of (6, 7) gives 85, below 100,
        // and waits, while (6, 8) gives 100 and begins the drag.
        if (data_.useDragThreshold && moved.sqrMagnitude() < dragThreshold * dragThreshold) {
            return;
        }
        data_.dragging = true;
        send<DragHandler>(target, [&](DragHandler& h) { h.onBeginDrag(data_); });
    }
    // A drag of something else than the pressed object ends the press, so no click follows.
    if (GameObject* pressed = pressed_.get(); pressed != nullptr && pressed != target) {
        send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(data_); });
        eligibleForClick_ = false;
        pressed_.reset();
    }
    // Read from the Ref again, as the begin and up handlers may have removed the object.
    send<DragHandler>(dragged_.get(), [&](DragHandler& h) { h.onDrag(data_); });
}

} // namespace platform
