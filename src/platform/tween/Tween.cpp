/*
 * Turns each game-facing call into a filled-in TweenState and hands it to the current engine's
 * TweenManager, which stamps it, owns it and returns the handle. Transform calls go through one of
 * two builders, for vectors or for rotations, which tie the state to its target; value tweens
 * carry callbacks instead and start untied. No start value is read from a target here: the manager
 * does that when the tween begins, so options chained onto the handle still apply.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string>

namespace platform {
namespace {

std::unique_ptr<TweenState> makeState(TweenProperty property, float duration) {
    auto s = std::make_unique<TweenState>();
    s->property = property;
    // Negative, infinite and NaN durations all end up here. With a length of 0 the manager
    // finishes the tween on its first update after the delay, before it would divide by the
    // duration.
    if (!(duration >= 0) || !std::isfinite(duration)) {
        Log::error("Tween duration " + std::to_string(duration) + " is not a time; the tween jumps to its end");
        duration = 0;
    }
    s->duration = duration;
    return s;
}

TweenHandle start(std::unique_ptr<TweenState> s) {
    return Engine::current().tweens().add(std::move(s));
}

// An axis of -1 means all three components; 0, 1 and 2 pick x, y or z. A single-axis caller passes
// its value in to.x whatever the axis, so moveY to 5 arrives as axis 1 with to = {5, 0, 0}.
TweenHandle vectorTween(Transform& target, TweenProperty property, int axis, Vector3 to, float duration) {
    auto s = makeState(property, duration);
    s->target = &target;
    // Marks the target as required: once its reference turns null the manager ends the tween,
    // whereas an untied tween runs with no target at all.
    s->tied = true;
    s->axis = axis;
    s->to = to;
    return start(std::move(s));
}

TweenHandle rotationTween(Transform& target, TweenProperty property, Quaternion to, float duration) {
    auto s = makeState(property, duration);
    s->target = &target;
    s->tied = true;
    // The quaternion variants pass the caller's value on as it is, so its length is evened out
    // here.
    s->toRotation = to.normalized();
    return start(std::move(s));
}

} // namespace

TweenHandle Tween::move(Transform& target, Vector3 to, float duration) {
    return vectorTween(target, TweenProperty::Position, -1, to, duration);
}

TweenHandle Tween::moveLocal(Transform& target, Vector3 to, float duration) {
    return vectorTween(target, TweenProperty::LocalPosition, -1, to, duration);
}

TweenHandle Tween::moveX(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::Position, 0, {to, 0, 0}, duration);
}

TweenHandle Tween::moveY(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::Position, 1, {to, 0, 0}, duration);
}

TweenHandle Tween::moveZ(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::Position, 2, {to, 0, 0}, duration);
}

TweenHandle Tween::moveLocalX(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::LocalPosition, 0, {to, 0, 0}, duration);
}

TweenHandle Tween::moveLocalY(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::LocalPosition, 1, {to, 0, 0}, duration);
}

TweenHandle Tween::moveLocalZ(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::LocalPosition, 2, {to, 0, 0}, duration);
}

TweenHandle Tween::rotate(Transform& target, Vector3 to, float duration) {
    return rotationTween(target, TweenProperty::Rotation, Quaternion::euler(to), duration);
}

TweenHandle Tween::rotateLocal(Transform& target, Vector3 to, float duration) {
    return rotationTween(target, TweenProperty::LocalRotation, Quaternion::euler(to), duration);
}

TweenHandle Tween::rotateQuaternion(Transform& target, Quaternion to, float duration) {
    return rotationTween(target, TweenProperty::Rotation, to, duration);
}

TweenHandle Tween::rotateLocalQuaternion(Transform& target, Quaternion to, float duration) {
    return rotationTween(target, TweenProperty::LocalRotation, to, duration);
}

TweenHandle Tween::scale(Transform& target, Vector3 to, float duration) {
    return vectorTween(target, TweenProperty::LocalScale, -1, to, duration);
}

TweenHandle Tween::scale(Transform& target, float to, float duration) {
    return vectorTween(target, TweenProperty::LocalScale, -1, {to, to, to}, duration);
}

// The scalars travel in the x components of from and to. Without a setter no tween is created and
// the caller gets the empty handle, on which every later call does nothing.
TweenHandle Tween::value(float from, float to, float duration, std::function<void(float)> setter) {
    assert(setter && "a value tween needs a setter");
    if (!setter) {
        return {};
    }
    auto s = makeState(TweenProperty::Value, duration);
    s->from = {from, 0, 0};
    s->to = {to, 0, 0};
    s->setter = std::move(setter);
    return start(std::move(s));
}

// The getter is stored uncalled, so whatever it captures must stay valid until the tween begins,
// and the setter's captures until it ends.
TweenHandle Tween::value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    assert(getter && setter && "a value tween needs a getter and a setter");
    if (!getter || !setter) {
        return {};
    }
    auto s = makeState(TweenProperty::Value, duration);
    s->to = {to, 0, 0};
    s->getter = std::move(getter);
    s->setter = std::move(setter);
    return start(std::move(s));
}

// With complete set, the callbacks run before this returns. Tweens they create on the same target
// survive, so isTweening may still be true afterwards.
void Tween::killTarget(const Object& target, bool complete) {
    Engine::current().tweens().killTarget(target, complete);
}

bool Tween::isTweening(const Object& target) {
    return Engine::current().tweens().isTweening(target);
}

} // namespace platform
