/*
 * Plays one configured tween on the component's own transform and keeps only the handle to it. The
 * first play records the start state; later plays and rewind kill the running tween, then write
 * back just the property that type selects.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace platform {

void TweenAnimation::start() {
    if (autoPlay) {
        play();
    }
}

void TweenAnimation::onDestroy() {
    tween_.kill();
}

void TweenAnimation::play() {
    tween_.kill();
    Transform& t = transform();
    // All three properties are recorded whatever type is now, so a start state is at hand if type
    // changes before a later play.
    if (!remembered_) {
        remembered_ = true;
        startPosition_ = t.localPosition();
        startRotation_ = t.localRotation();
        startScale_ = t.localScale();
    } else {
        // Without this a relative move by 1 would drift on each completed replay: 1, then 2, then
        // 3.
        restoreStartState();
    }
    switch (type) {
    case TweenAnimationType::Scale:
        tween_ = Tween::scale(t, endValue, duration);
        break;
    case TweenAnimationType::LocalMove:
        tween_ = Tween::moveLocal(t, endValue, duration);
        break;
    case TweenAnimationType::LocalRotate:
        tween_ = Tween::rotateLocal(t, endValue, duration);
        break;
    }
    tween_.setEase(ease).setDelay(delay).setLoops(loops, loopType).setRelative(relative).setRealTime(realTime);
}

void TweenAnimation::stop() {
    tween_.kill();
}

void TweenAnimation::rewind() {
    tween_.kill();
    if (remembered_) {
        restoreStartState();
    }
}

void TweenAnimation::restoreStartState() {
    Transform& t = transform();
    switch (type) {
    case TweenAnimationType::Scale:
        t.setLocalScale(startScale_);
        break;
    case TweenAnimationType::LocalMove:
        t.setLocalPosition(startPosition_);
        break;
    case TweenAnimationType::LocalRotate:
        t.setLocalRotation(startRotation_);
        break;
    }
}

} // namespace platform
