#pragma once

// The looping tween a scene builder puts on an object, such as the pulse of a "next" button. The
// builder fills the fields before awake; with autoPlay the animation starts in start(). play()
// returns the object to the state it had when first played and starts over; stop() leaves it where
// it is, rewind() puts it back. Destroying the component (or its object) ends the animation.
//
// Like the engine's other tweens, the animation keeps its target while the object is inactive: it
// goes on animating the hidden object and carries on when it is shown again, never restarting on its
// own. Stop it explicitly if a hidden object should rest.

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Operations.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

/// The property a TweenAnimation drives; its end value is a Vector3 in every case.
enum class TweenAnimationType {
    Scale,       ///< local scale
    LocalMove,   ///< local position
    LocalRotate, ///< local rotation, end value in Euler degrees, the shortest way
};

/// A tween configured as fields, started by autoPlay or play(), ended by stop() or destruction.
class TweenAnimation : public Component {
    PLATFORM_OPERATIONS(TweenAnimation, PLATFORM_OP(TweenAnimation, play), PLATFORM_OP(TweenAnimation, stop),
                        PLATFORM_OP(TweenAnimation, rewind))

public:
    /// The property animated.
    TweenAnimationType type = TweenAnimationType::Scale;
    /// Where each round goes; an offset from the start state when `relative`.
    Vector3 endValue{1, 1, 1};
    /// Seconds of one round.
    float duration = 1;
    /// The curve of every round.
    Ease ease = Ease::Linear;
    /// Rounds in all; -1 plays forever.
    int loops = -1;
    /// How rounds after the first begin; there and back by default.
    LoopType loopType = LoopType::Yoyo;
    /// Seconds between play() and the first movement.
    float delay = 0;
    /// True: endValue is added to the start state (turned by it, for rotations).
    bool relative = false;
    /// True: runs on real time, through a pause.
    bool realTime = false;
    /// True: plays in start().
    bool autoPlay = true;

    /// Starts over from the state remembered at the first play (kept from then on).
    void play();
    /// Ends the animation, leaving the object where it is now.
    void stop();
    /// Ends the animation and puts the object back into the remembered start state.
    void rewind();
    /// True while the animation's tween waits out its delay or runs.
    bool isPlaying() const { return tween_.isActive(); }
    /// The running tween (inactive when stopped).
    TweenHandle tween() const { return tween_; }

protected:
    void start() override;
    void onDestroy() override;

private:
    void restoreStartState();

    TweenHandle tween_;
    bool remembered_ = false;
    Vector3 startPosition_{};
    Quaternion startRotation_{};
    Vector3 startScale_{1, 1, 1};
};

} // namespace platform
