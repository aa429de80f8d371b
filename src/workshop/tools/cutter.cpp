/*
 * Turns the blade's trigger contacts into lipstick cuts, three to a round. onTriggerEnter picks
 * the lipstick by the slice's tag, cut releases the slice, and advance uses the number of earlier
 * cuts either to move the lipstick on or to hand over to finish. finish puts the shared count back
 * to zero and tells the workshop controller. A missing scene reference skips its own step while
 * the count still moves on.
 */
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

// values_ is a reference, so this object has static storage to outlive the knives built by the
// default constructor.
const CutterValues kUnicornKnife{};
// Far off the table, where what is left of the lipstick goes.
const Vector3 kLipstickAway{0.0f, 0.0f, -20.0f};

} // namespace

cutter::cutter() : values_(kUnicornKnife) {}

void cutter::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& slice = other.gameObject();
    const bool first = slice.tag() == kLipstick1SliceTag;
    if (!first && slice.tag() != kLipstick2SliceTag) {
        return;
    }
    cut(slice, first ? values_.knifeReset1 : values_.knifeReset2);
    // Both lipsticks count their cuts in the one `count`: 0, 1 and 2 cuts made before this one.
    const int step = count++;
    if (first) {
        advance(step, lipstick1, field("lipstick1"), lipstickback, field("lipstickback"), values_.lipstick1AfterFirst,
                values_.lipstick1AfterSecond);
    } else {
        advance(step, lipstick2, field("lipstick2"), lipstickback2, field("lipstickback2"), values_.lipstick2AfterFirst,
                values_.lipstick2AfterSecond);
    }
}

void cutter::cut(platform::GameObject& slice, const Vector3& knifeReset) {
    if (SoundManager* sound = soundManager()) {
        sound->PlayIndependentSound(sound->cutting);
    }
    // Clearing the tag is what makes a slice count once: when it enters the trigger again,
    // onTriggerEnter returns before touching count.
    slice.setTag("Untagged");
    if (platform::GameObject* k = platform::required(knife, field("knife"))) {
        platform::Tween::moveLocal(k->transform(), knifeReset, 0.0f);
    }
    if (platform::Rigidbody* body = slice.getComponent<platform::Rigidbody>()) {
        body->setUseGravity(true);
        body->setIsKinematic(false);
    }
    if (platform::GameObject* parent = platform::required(bowl, field("bowl"))) {
        slice.transform().setParent(&parent->transform(), true);
    }
}

void cutter::advance(int step, const platform::Ref<platform::GameObject>& lipstick, std::string_view lipstickField,
                     const platform::Ref<platform::GameObject>& back, std::string_view backField,
                     const Vector3& afterFirst, const Vector3& afterSecond) {
    if (step == 0 || step == 1) {
        if (platform::GameObject* l = platform::required(lipstick, lipstickField)) {
            platform::Tween::moveLocal(l->transform(), step == 0 ? afterFirst : afterSecond, 1.0f);
        }
    } else if (step == 2) {
        // The third cut arrives with count at 2, so step is 2 and count stands at 3 until finish
        // resets it.
        finish(back, backField);
    }
}

void cutter::finish(const platform::Ref<platform::GameObject>& back, std::string_view backField) {
    if (auto* animator = componentOn<platform::Animator>(knife, field("knife"))) {
        animator->setEnabled(true);
        animator->play("knifeAnimation 0");
    }
    if (platform::GameObject* b = platform::required(back, backField)) {
        platform::Tween::moveLocal(b->transform(), kLipstickAway, 5.0f);
    }
    // Reset before the controller lookup, so a missing camera or controller cannot leave the count
    // at 3.
    count = 0;
    WorkshopController* controller = nullptr;
    if (platform::GameObject* camera = platform::required(maincamera, field("maincamera"))) {
        controller = values_.controller != nullptr ? values_.controller(*camera) : camera->getComponent<test>();
        // A missing camera was already reported by required; this line is for a camera object that
        // lacks the controller.
        if (controller == nullptr) {
            platform::Log::error("Missing component on " + field("maincamera") + ": " +
                                 std::string(values_.controllerName));
        }
    }
    if (controller != nullptr) {
        controller->setcollideractive();
    }
    // The constraint goes off even when no controller was found, hence the two separate controller
    // checks around it.
    workshop_steps::enableComponent<platform::LocalPositionConstraint>(knife, field("knife"), false);
    if (controller != nullptr) {
        controller->camerarecaller();
        controller->slimecontroller();
    }
}

} // namespace slime
