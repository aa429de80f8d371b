/*
 * Drags the needle along under the held pointer and returns it to rest on release, polling the
 * input each frame.
 */
#include "workshop/props/needlecontroller.h"

#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"

namespace slime {

void needlecontroller::update() {
    platform::GameObject* moved = platform::required(needle, "needlecontroller.needle");
    if (moved == nullptr) {
        setEnabled(false); // one line, not one a frame
        return;
    }
    // Tested before the held check, which returns early once the pointer is up.
    if (platform::Input::pointerUp()) {
        platform::Tween::moveLocal(moved->transform(), kRestPlace, 0.0f);
    }
    if (!platform::Input::pointerHeld()) {
        return;
    }
    platform::RaycastHit hit;
    if (platform::Physics::pointerPick(hit, platform::Physics::kPointerPickDistance)) {
        // Written only on a hit, so lastTarget() keeps the last hit's position through misses and
        // after release.
        target = hit.point + hover_;
        moved->transform().setPosition(target);
    }
}

} // namespace slime
