/*
 * Reads a tween's start value and writes its value at an eased fraction, for the property the
 * state names. readTweenStart has to run before writeTweenAt, which works from the start it stored
 * and derives the end from it when the tween is relative. Writes go through put, which picks the
 * setter or the matching Transform call.
 */
#include "platform/tween/TweenValues.h"

#include "platform/core/Transform.h"

namespace platform {
namespace {

// An axis other than 0 or 1 means z, so callers sort out -1 (all axes) first.
float axisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

void setAxis(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
}

bool isRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

// Derived anew at each call: a relative tween with from.x 2 and to.x 3 ends at 5.
Vector3 endVector(const TweenState& s) {
    return s.relative ? s.from + s.to : s.to;
}

// The turn stands on the right, so it applies in the start rotation's own frame; swapping the
// factors would change its axes.
Quaternion endRotation(const TweenState& s) {
    return s.relative ? s.fromRotation * s.toRotation : s.toRotation;
}

// Single-axis tweens carry their number in x: with axis 1, value.x replaces current.y while x and
// z stay as passed in.
Vector3 withAxis(Vector3 current, const TweenState& s, Vector3 value) {
    if (s.axis < 0) {
        return value;
    }
    setAxis(current, s.axis, value.x);
    return current;
}

void put(const TweenState& s, Object* target, Vector3 vector, Quaternion rotation) {
    // Value tweens return before the cast, so their target may be null or something other than a
    // Transform.
    if (s.property == TweenProperty::Value) {
        s.setter(vector.x);
        return;
    }
    auto& transform = *static_cast<Transform*>(target);
    switch (s.property) {
    case TweenProperty::Position:
        transform.setPosition(withAxis(transform.position(), s, vector));
        break;
    case TweenProperty::LocalPosition:
        transform.setLocalPosition(withAxis(transform.localPosition(), s, vector));
        break;
    case TweenProperty::Rotation:
        transform.setRotation(rotation);
        break;
    case TweenProperty::LocalRotation:
        transform.setLocalRotation(rotation);
        break;
    case TweenProperty::LocalScale:
        transform.setLocalScale(vector);
        break;
    case TweenProperty::Value:
        break;
    }
}

} // namespace

void readTweenStart(TweenState& s, Object* target) {
    if (s.property == TweenProperty::Value) {
        if (s.getter) {
            s.from = {s.getter(), 0, 0};
        }
        return;
    }
    const auto& transform = *static_cast<const Transform*>(target);
    switch (s.property) {
    case TweenProperty::Position:
        s.from = s.axis < 0 ? transform.position() : Vector3{axisOf(transform.position(), s.axis), 0, 0};
        break;
    case TweenProperty::LocalPosition:
        s.from = s.axis < 0 ? transform.localPosition() : Vector3{axisOf(transform.localPosition(), s.axis), 0, 0};
        break;
    case TweenProperty::Rotation:
        s.fromRotation = transform.rotation();
        break;
    case TweenProperty::LocalRotation:
        s.fromRotation = transform.localRotation();
        break;
    case TweenProperty::LocalScale:
        s.from = transform.localScale();
        break;
    case TweenProperty::Value:
        break;
    }
}

void writeTweenAt(const TweenState& s, Object* target, float t) {
    // The exact ends skip interpolation, so rounding cannot leave the property slightly off its
    // end value.
    if (t == 0) {
        put(s, target, s.from, s.fromRotation);
    } else if (t == 1) {
        put(s, target, endVector(s), endRotation(s));
    } else if (isRotation(s.property)) {
        put(s, target, {}, Quaternion::slerpUnclamped(s.fromRotation, endRotation(s), t));
    } else {
        put(s, target, Vector3::lerpUnclamped(s.from, endVector(s), t), {});
    }
}

} // namespace platform
