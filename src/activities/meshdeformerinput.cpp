/*
 * Turns a held pointer into pushes on the meshdeformer under it, frame by frame. The release check
 * comes first, since the early return for a pointer not held would otherwise skip it. The sound
 * does not depend on the ray hitting anything.
 */
#include "activities/meshdeformerinput.h"

#include "activities/detail/DeformerParts.h"
#include "activities/meshdeformer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "shell/SoundManager.h"

namespace slime {

namespace {
constexpr std::string_view kWho = "meshdeformerinput";
}

void meshdeformerinput::update() {
    detail::stopEffectsOnRelease(kWho, soundWarned_);
    if (!platform::Input::pointerHeld()) {
        return;
    }
    if (auto* sound = detail::soundManager(kWho, soundWarned_)) {
        sound->RandomizeSfx(sound->slimesound);
    }
    platform::RaycastHit hit;
    if (!detail::castHeldPointer(hit)) {
        return;
    }
    // A hit object without a meshdeformer is passed over.
    if (auto* deformer = hit.gameObject()->getComponent<meshdeformer>()) {
        deformer->AddDeformingForce(detail::forcePoint(hit, forceOffset), force);
    }
}

} // namespace slime
