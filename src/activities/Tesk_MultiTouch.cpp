/*
 * Turns pointer or touch positions into random tweens on "Pop" objects. update chooses the screen
 * positions by singletouch, and spinAt does the pick and starts both tweens; nothing is remembered
 * between frames, so a pointer held still in single-pointer mode draws new targets every frame.
 */
#include "activities/Tesk_MultiTouch.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace slime {

float Tesk_MultiTouch::getRandomNumber(float s, float e) {
    return platform::Random::range(s, e);
}

void Tesk_MultiTouch::update() {
    if (singletouch) {
        if (platform::Input::pointerHeld()) {
            spinAt(platform::Input::pointerPosition());
        }
        return;
    }
    const int count = platform::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = platform::Input::getTouch(i);
        if (touch.phase == platform::TouchPhase::Began || touch.phase == platform::TouchPhase::Moved) {
            spinAt(touch.position);
        }
    }
}

void Tesk_MultiTouch::spinAt(platform::Vector2 screenPosition) {
    platform::RaycastHit hit;
    // The tag is read only when the pick succeeded, since || stops at its first true operand.
    if (!platform::Physics::pointerPick(screenPosition, hit) || hit.tag() != "Pop") {
        return;
    }
    platform::Transform& target = *hit.transform();
    const platform::Vector3 angles{getRandomNumber(0.0f, 360.0f), getRandomNumber(0.0f, 360.0f),
                                   getRandomNumber(0.0f, 360.0f)};
    platform::Tween::rotateLocal(target, angles, 5.0f);
    platform::Tween::moveY(target, getRandomNumber(0.054f, 0.1487f), 3.0f);
}

} // namespace slime
