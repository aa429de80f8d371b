/*
 * Drives a dragged tool from pointer input: an update handles a release, then picks what lies
 * under a held pointer, moves the tool and, on the first slime hit, starts the subclass's named
 * routine. That routine runs pourTimer, which waits and then calls the item end on the camera's
 * workshop controller. The drag and the timer share only the isactive flag, which lets the timer
 * start once.
 */
#include "workshop/tools/PourTool.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "shell/ClickFeedback.h"
#include "shell/test.h"
#include "workshop/tools/detail/ToolSteps.h"

namespace slime {

using platform::Input;
using platform::Mathf;
using platform::Vector3;

// The offset comes after the clamp, so the result may leave the range: with xMax -0.839 and offset
// 0.8, a hit at x 0 gives -0.039.
platform::Vector3 PourTool::targetFor(const Vector3& point) const {
    const PourToolNumbers& n = values_.numbers;
    return {Mathf::clamp(point.x, n.xMin, n.xMax) + n.offset.x, point.y + n.offset.y,
            Mathf::clamp(point.z, n.zMin, n.zMax) + n.offset.z};
}

void PourTool::update() {
    if (values_.ignoresPointerOverUi && platform::EventSystem::isPointerOverUI()) {
        return;
    }
    // Must come before the held check, which returns once the finger is up and would skip the
    // release.
    if (Input::pointerUp()) {
        release();
    }
    if (!Input::pointerHeld()) {
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::pointerPick(hit)) {
        return;
    }
    const bool overSlime = hit.tag() == kSlimeTag;
    if (overSlime || values_.numbers.followsOverAnything) {
        follow(hit.point);
    }
    // Nothing here sets isactive back to true, so later touches move the tool without starting a
    // second timer.
    if (overSlime && isactive) {
        startRoutine(values_.pourRoutine);
        isactive = false;
    }
}

void PourTool::follow(const Vector3& hitPoint) {
    onPourFrame();
    target = targetFor(hitPoint);
    if (platform::GameObject* tool = platform::required(toolObject(), values_.toolField)) {
        tool->transform().setPosition(target);
    }
    if (SoundManager* sound = soundManager()) {
        sound->PlayMusicInDrag(sound->*values_.numbers.dragClip);
    }
}

void PourTool::release() {
    onReleased();
    if (platform::GameObject* tool = platform::required(toolObject(), values_.toolField)) {
        const PourToolRest& rest = values_.numbers.rest;
        platform::Transform& t = tool->transform();
        platform::Tween::moveLocal(t, rest.localPosition, rest.seconds);
        if (rest.worldRotation) {
            platform::Tween::rotate(t, *rest.worldRotation, rest.seconds);
        }
        if (rest.scale) {
            platform::Tween::scale(t, *rest.scale, rest.seconds);
        }
    }
    if (SoundManager* sound = soundManager()) {
        sound->StopPlaySingle();
    }
}

platform::Routine PourTool::pourTimer() {
    co_await platform::WaitForSecondsRealtime{values_.numbers.pourSeconds};
    callItemEnd();
}

void PourTool::callItemEnd() {
    platform::GameObject* cameraObject = platform::required(camera, values_.cameraField);
    if (cameraObject == nullptr) {
        return;
    }
    // A table without a lookup falls back to the `test` component; if the controller is absent, an
    // error is logged and the item end is not called.
    WorkshopController* controller =
        values_.controller != nullptr ? values_.controller(*cameraObject) : cameraObject->getComponent<test>();
    if (controller == nullptr) {
        platform::Log::error(std::string(values_.cameraField) + " (" + cameraObject->name() + ") lacks the component " +
                             std::string(values_.controllerName));
        return;
    }
    if (values_.itemEnd != nullptr) {
        (controller->*values_.itemEnd)();
    }
}

} // namespace slime
