#include "workshop/tools/cutter.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/Transform.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/tween/Tween.h"
#include "shell/ClickFeedback.h"
#include "shell/SoundManager.h"
#include "shell/test.h"
#include "workshop/WorkshopSteps.h"
#include "workshop/tools/detail/ToolSteps.h"

#include <string>

namespace slime {

using platform::Vector3;
using tools_detail::componentOn;

namespace {

// The knife's start on its stand, where it goes after every cut.
const Vector3 kKnifeStart{0.336999f, 1.365f, 0.107f};
// Where the lipstick stands for its second and third slice.
const Vector3 kLipstickForSecondSlice{0.644f, 1.708f, -4.73f};
const Vector3 kLipstickForThirdSlice{0.59f, 1.7f, -4.73f};
// Far off the table, where what is left of the lipstick goes.
const Vector3 kLipstickAway{0.0f, 0.0f, -20.0f};

} // namespace

void cutter::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& slice = other.gameObject();
    const bool first = slice.tag() == kLipstick1SliceTag;
    if (!first && slice.tag() != kLipstick2SliceTag) {
        return;
    }
    cut(slice);
    // Both lipsticks count their cuts in the one `count`: 0, 1 and 2 cuts made before this one.
    const int step = count++;
    if (first) {
        advance(step, lipstick1, "cutter.lipstick1", lipstickback, "cutter.lipstickback");
    } else {
        advance(step, lipstick2, "cutter.lipstick2", lipstickback2, "cutter.lipstickback2");
    }
}

void cutter::cut(platform::GameObject& slice) {
    if (SoundManager* sound = soundManager()) {
        sound->PlayIndependentSound(sound->cutting);
    }
    slice.setTag("Untagged");
    if (platform::GameObject* k = platform::required(knife, "cutter.knife")) {
        platform::Tween::moveLocal(k->transform(), kKnifeStart, 0.0f);
    }
    if (platform::Rigidbody* body = slice.getComponent<platform::Rigidbody>()) {
        body->setUseGravity(true);
        body->setIsKinematic(false);
    }
    if (platform::GameObject* parent = platform::required(bowl, "cutter.bowl")) {
        slice.transform().setParent(&parent->transform(), true);
    }
}

void cutter::advance(int step, const platform::Ref<platform::GameObject>& lipstick, std::string_view lipstickField,
                     const platform::Ref<platform::GameObject>& back, std::string_view backField) {
    if (step == 0 || step == 1) {
        if (platform::GameObject* l = platform::required(lipstick, lipstickField)) {
            platform::Tween::moveLocal(l->transform(), step == 0 ? kLipstickForSecondSlice : kLipstickForThirdSlice,
                                       1.0f);
        }
    } else if (step == 2) {
        finish(back, backField);
    }
}

void cutter::finish(const platform::Ref<platform::GameObject>& back, std::string_view backField) {
    if (auto* animator = componentOn<platform::Animator>(knife, "cutter.knife")) {
        animator->setEnabled(true);
        animator->play("knifeAnimation 0");
    }
    if (platform::GameObject* b = platform::required(back, backField)) {
        platform::Tween::moveLocal(b->transform(), kLipstickAway, 5.0f);
    }
    count = 0;
    test* controller = componentOn<test>(maincamera, "cutter.maincamera");
    if (controller != nullptr) {
        controller->setcollideractive();
    }
    workshop_steps::enableComponent<platform::LocalPositionConstraint>(knife, "cutter.knife", false);
    if (controller != nullptr) {
        controller->camerarecaller();
        controller->slimecontroller();
    }
}

} // namespace slime
