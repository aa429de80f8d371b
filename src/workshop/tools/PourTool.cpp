#include "workshop/tools/PourTool.h"

#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "shell/ClickFeedback.h"
#include "shell/test.h"

namespace slime {

using platform::Input;
using platform::Mathf;
using platform::Vector3;

platform::Vector3 PourTool::targetFor(const Vector3& point) const {
    return {Mathf::clamp(point.x, kMinX, kMaxX) + values_.offset.x, point.y + values_.offset.y,
            Mathf::clamp(point.z, values_.zMin, values_.zMax) + values_.offset.z};
}

void PourTool::update() {
    if (values_.ignoresPointerOverUi && platform::EventSystem::isPointerOverUI()) {
        return;
    }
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
    if (overSlime || values_.followsOverAnything) {
        follow(hit.point);
    }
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
        sound->PlayMusicInDrag(sound->*values_.dragClip);
    }
}

void PourTool::release() {
    onReleased();
    if (platform::GameObject* tool = platform::required(toolObject(), values_.toolField)) {
        const PourToolRest& rest = values_.rest;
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
    co_await platform::WaitForSecondsRealtime{values_.pourSeconds};
    platform::GameObject* cameraObject = platform::required(camera, values_.cameraField);
    if (cameraObject == nullptr) {
        co_return;
    }
    if (test* controller = platform::required(platform::Ref<test>(cameraObject->getComponent<test>()),
                                              std::string(values_.cameraField) + ".test")) {
        (controller->*values_.itemEnd)();
    }
}

} // namespace slime
