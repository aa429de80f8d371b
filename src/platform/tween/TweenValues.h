#pragma once

// How a tween reads and writes its property; the manager decides when. Targets are resolved by the
// caller for this one use (a Transform for transform tweens; ignored by value tweens).

#include "platform/tween/TweenState.h"

namespace platform {

class Object;

/// Reads the start value: the target's current property, or the getter of a value tween that has one.
void readTweenStart(TweenState& s, Object* target);
/// Writes the value at eased fraction t, which may lie beyond [0, 1]; t of exactly 0 or 1 writes the exact
/// start or end value. Single-axis tweens read the other two coordinates fresh and leave them unchanged.
void writeTweenAt(const TweenState& s, Object* target, float t);

} // namespace platform
