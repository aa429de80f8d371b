/*
 * Each frame this turns a held pointer into one push on the MeshDeformer under it. The checks run
 * in order and any miss ends the frame without push, haptic or sound.
 */
#include "activities/MeshDeformerInput.h"

#include "activities/MeshDeformer.h"
#include "activities/detail/DeformerParts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

void MeshDeformerInput::update() {
    if (platform::EventSystem::isPointerOverUI()) {
        return;
    }
    platform::RaycastHit hit;
    if (!detail::castHeldPointer(hit)) {
        return;
    }
    auto* deformer = hit.gameObject()->getComponent<MeshDeformer>();
    if (deformer == nullptr) {
        return;
    }
    // Pushed before the movement test, so a finger held still keeps pressing; only the feedback
    // below depends on movement.
    deformer->AddDeformingForce(detail::forcePoint(hit, forceOffset), force);
    if (detail::pointerMoved()) {
        if (auto* haptics = detail::vibrationManager("MeshDeformerInput", vibrationWarned_)) {
            haptics->Vibratesoft();
        }
        if (auto* sound = detail::soundManager("MeshDeformerInput", soundWarned_)) {
            sound->PlayMusicInDrag(sound->slime);
        }
    }
}

} // namespace slime
