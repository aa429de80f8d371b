#pragma once

// One tween as the manager keeps it: what it drives, its options and where it is. Game code never
// sees this; it holds a TweenHandle. Filled by the Tween:: functions, owned by the TweenManager.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

/// The property a tween writes.
enum class TweenProperty {
    Position,      ///< world position, all axes or one
    LocalPosition, ///< local position, all axes or one
    Rotation,      ///< world rotation
    LocalRotation, ///< local rotation
    LocalScale,    ///< local scale
    Value,         ///< a float through a setter
};

/// Everything about one tween; the manager alone changes it once added.
struct TweenState {
    std::uint64_t id = 0; ///< stamped by TweenManager::add, ascending
    TweenProperty property = TweenProperty::Value;
    /// 0, 1 or 2 for a position tween of one axis (its values in x of from/to); -1 for all axes.
    int axis = -1;

    /// The Transform of a transform tween, or the object a value tween is tied to; empty when untied.
    Ref<Object> target;
    bool tied = false;

    /// Start and end of vector and float tweens (floats in x); `to` is an offset when relative.
    Vector3 from{};
    Vector3 to{};
    /// Start and end of rotation tweens; `toRotation` is a turn in the start's frame when relative.
    Quaternion fromRotation{};
    Quaternion toRotation{};
    /// Value tweens: the getter reads the start value; without one `from` is fixed at creation.
    std::function<float()> getter;
    std::function<void(float)> setter;

    /// Both clocks at creation, so switching to real time later still measures from creation.
    double createdGameTime = 0;
    double createdRealTime = 0;
    double delay = 0;    ///< seconds
    double duration = 0; ///< seconds of one round
    Ease ease = Ease::Linear;
    int loops = 1; ///< -1: forever
    LoopType loopType = LoopType::Restart;
    bool realTime = false; ///< measured on the real clock instead of game time
    bool relative = false; ///< the end is `to` applied to the start value

    /// Shared so that a callback replaced or killed from inside itself lives until it returns.
    std::shared_ptr<const std::function<void()>> onUpdate;
    std::shared_ptr<const std::function<void()>> onComplete;

    bool begun = false;     ///< the delay ended and the start value was read
    bool finishing = false; ///< the final write is under way
    bool updating = false;  ///< inside its update callback, which a kill(true) from there does not call again
    bool dead = false;      ///< completed or killed; removed once no pass runs
};

} // namespace platform
