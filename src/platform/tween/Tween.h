#pragma once

// Tweens: a property animated toward a target value over some seconds. The game starts one with a
// Tween:: call and may shape it through the returned handle:
//
//     Tween::moveLocalY(lid, 2.0f, 1.5f).setEase(Ease::OutBack).setDelay(0.5f);
//     Tween::scale(button, 1.1f, 0.4f).setLoops(-1, LoopType::Yoyo);
//     Tween::value(0.0f, 1.0f, 0.3f, [this](float a) { setAlpha(a); }).setRealTime().onComplete(...);
//
// What a tween can drive: the world or local position (all axes, or one axis, leaving the other two
// to whoever else moves them), the world or local rotation (turning the shortest way from the start
// rotation to the target), the local scale, or a float through a setter.
//
// Timing. A tween's value depends only on its clock (game time by default, scaled by the time scale;
// real time with setRealTime, so it runs in a pause) and the clock value when it was created: it
// begins `delay` seconds after creation, reading its start value from the target then, not before.
// Tweens update once a frame after the game's updates, delayed calls and routines and before
// lateUpdate, starting with the frame they were created in (one created in lateUpdate or between
// frames first updates in the next frame, already that far along). On the first update at or past
// its end a tween writes the exact end value, calls its update callback, then its complete callback,
// and is gone. A zero-length tween therefore jumps to its end in the frame it was created. Several
// tweens on one property all write, oldest first, so the newest wins.
//
// Ownership. The engine's TweenManager owns every tween (Engine::current().tweens()). A tween refers
// to its target through a Ref, so it never outlives it: when the target dies the tween ends silently,
// without callbacks. Tweens go on while their object is inactive. Handles are weak ids that tolerate
// the tween having ended. Before reusing an object, Tween::killTarget(object) ends all its tweens.
//
// Eases are in Ease.h, the handle in TweenHandle.h, the scheduler in TweenManager.h, and the
// component that scene builders configure for a looping animation in TweenAnimation.h.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

#include <functional>

namespace platform {

class Object;
class Transform;

/// The game-facing way to start tweens; every call goes to Engine::current().tweens().
class Tween {
public:
    /// World position to `to`.
    static TweenHandle move(Transform& target, Vector3 to, float duration);
    /// Local position to `to`.
    static TweenHandle moveLocal(Transform& target, Vector3 to, float duration);
    /// World x only; y and z stay whatever other code makes them.
    static TweenHandle moveX(Transform& target, float to, float duration);
    /// World y only.
    static TweenHandle moveY(Transform& target, float to, float duration);
    /// World z only.
    static TweenHandle moveZ(Transform& target, float to, float duration);
    /// Local x only.
    static TweenHandle moveLocalX(Transform& target, float to, float duration);
    /// Local y only.
    static TweenHandle moveLocalY(Transform& target, float to, float duration);
    /// Local z only.
    static TweenHandle moveLocalZ(Transform& target, float to, float duration);

    /// World rotation to Euler degrees `to`, the shortest way (350 to 10 degrees passes through 0).
    static TweenHandle rotate(Transform& target, Vector3 to, float duration);
    /// Local rotation to Euler degrees `to`, the shortest way.
    static TweenHandle rotateLocal(Transform& target, Vector3 to, float duration);
    /// World rotation to `to`, the shortest way.
    static TweenHandle rotateQuaternion(Transform& target, Quaternion to, float duration);
    /// Local rotation to `to`, the shortest way.
    static TweenHandle rotateLocalQuaternion(Transform& target, Quaternion to, float duration);

    /// Local scale to `to`.
    static TweenHandle scale(Transform& target, Vector3 to, float duration);
    /// Local scale to (to, to, to).
    static TweenHandle scale(Transform& target, float to, float duration);

    /// Calls `setter` with values from `from` to `to`; untied unless given a target through the handle.
    static TweenHandle value(float from, float to, float duration, std::function<void(float)> setter);
    /// Reads the start through `getter` when the delay ends, then writes through `setter` toward `to`.
    static TweenHandle value(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration);

    /// Kills every tween of `target` (a GameObject and its Transform count as one, with all its components).
    static void killTarget(const Object& target, bool complete = false);
    /// True while some tween of `target` (matched as in killTarget) is alive.
    static bool isTweening(const Object& target);
};

} // namespace platform
