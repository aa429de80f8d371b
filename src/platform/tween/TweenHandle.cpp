/*
 * Looks the tween up anew on every call and applies one option to its state, or does nothing when
 * the lookup gives null. The manager's step reads that state on each update, so options such as
 * the ease can also change while the tween runs.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

#include <cassert>
#include <cmath>
#include <string>

namespace platform {
namespace {

TweenManager* manager() {
    Engine* engine = Engine::currentOrNull();
    return engine != nullptr ? &engine->tweens() : nullptr;
}

// An empty function becomes a null pointer, which the manager skips when calling back. Shared
// ownership lets the manager keep a function alive while it runs, even if it replaces itself.
std::shared_ptr<const std::function<void()>> share(std::function<void()> callback) {
    return callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
}

} // namespace

// The pointer is for immediate use only, as the manager frees ended tweens. A tween is marked dead
// before its complete callback runs, so inside that callback this already gives null.
TweenState* TweenHandle::state() const {
    TweenManager* m = id_ != 0 ? manager() : nullptr;
    return m != nullptr ? m->find(id_) : nullptr;
}

bool TweenHandle::isActive() const {
    return state() != nullptr;
}

TweenHandle TweenHandle::setEase(Ease ease) const {
    if (TweenState* s = state()) {
        s->ease = ease;
    }
    return *this;
}

// The delay counts from creation, not from this call: setting 2 seconds on a tween created 1
// second ago leaves 1 second to wait.
TweenHandle TweenHandle::setDelay(float seconds) const {
    if (TweenState* s = state()) {
        if (!(seconds >= 0) || !std::isfinite(seconds)) {
            Log::error("Tween delay " + std::to_string(seconds) + " is not a time; the tween starts without one");
            seconds = 0;
        }
        s->delay = seconds;
    }
    return *this;
}

TweenHandle TweenHandle::setRealTime(bool realTime) const {
    if (TweenState* s = state()) {
        s->realTime = realTime;
    }
    return *this;
}

// With a duration of 0.5, a count of 4 ends 2 seconds after the delay. An even Yoyo count finishes
// on the start value.
TweenHandle TweenHandle::setLoops(int count, LoopType type) const {
    if (TweenState* s = state()) {
        if (count == 0 || count < -1) {
            Log::error("Tween loop count " + std::to_string(count) + " is neither -1 nor positive; it plays once");
            count = 1;
        }
        s->loops = count;
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::setRelative(bool relative) const {
    if (TweenState* s = state()) {
        s->relative = relative;
    }
    return *this;
}

TweenHandle TweenHandle::setTarget(Object* target) const {
    if (TweenState* s = state()) {
        assert(s->property == TweenProperty::Value && "transform tweens are tied to their transform");
        if (s->property == TweenProperty::Value) {
            s->target = target;
            // Null unties the tween so that it runs on alone; a target that dies later leaves this
            // set, which ends the tween.
            s->tied = target != nullptr;
        }
    }
    return *this;
}

TweenHandle TweenHandle::onUpdate(std::function<void()> callback) const {
    if (TweenState* s = state()) {
        s->onUpdate = share(std::move(callback));
    }
    return *this;
}

TweenHandle TweenHandle::onComplete(std::function<void()> callback) const {
    if (TweenState* s = state()) {
        s->onComplete = share(std::move(callback));
    }
    return *this;
}

void TweenHandle::kill(bool complete) const {
    if (TweenManager* m = id_ != 0 ? manager() : nullptr) {
        m->kill(id_, complete);
    }
}

} // namespace platform
