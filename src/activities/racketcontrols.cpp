/*
 * Answers a slap and the lift after it with animation, piece movement and sound. onTriggerEnter
 * switches the slime's animator on and leaves switching it off to decativator, which waits first;
 * onTriggerExit touches neither the animator nor the routine, so lifting the racket early does not
 * cut the squash short. Object references are resolved at each use, and a missing one costs only
 * the steps that need it.
 */
#include "activities/racketcontrols.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

namespace {

// Gives null when the slime or its animator is missing; the missing animator is logged here, so
// callers only skip their step.
platform::Animator* slimeAnimator(const platform::Ref<platform::GameObject>& slime) {
    platform::GameObject* body = platform::required(slime, "racketcontrols.slime");
    if (body == nullptr) {
        return nullptr;
    }
    auto* animator = body->getComponent<platform::Animator>();
    if (animator == nullptr) {
        platform::Log::error("racketcontrols: the slime has no animator");
    }
    return animator;
}

} // namespace

void racketcontrols::movePiece(float localY) {
    if (platform::GameObject* piece = platform::required(blendmaterial, "racketcontrols.blendmaterial")) {
        platform::Tween::moveLocalY(piece->transform(), localY, 0.0f);
    }
}

void racketcontrols::onTriggerEnter(platform::Collider& other) {
    if (other.gameObject().tag() != "slyme") {
        return;
    }
    setActive(jiggle, "racketcontrols.jiggle", false);
    movePiece(-12.0f);
    if (platform::Animator* animator = slimeAnimator(slime)) {
        // An earlier decativator run may have left the animator off, so it is switched on before
        // play.
        animator->setEnabled(true);
        animator->play("slimeanim");
    }
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->paste);
    }
    // A slap within two seconds of the one before would otherwise have the earlier routine switch the
    // animator off part way through the new squash, leaving the slime frozen half squashed.
    stopRoutine("decativator");
    // Slaps at 0 s and 1.5 s switch the animator off at 3.5 s; the first routine would have done
    // so at 2 s.
    startRoutine("decativator");
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
}

void racketcontrols::onTriggerExit(platform::Collider& /*other*/) {
    setActive(jiggle, "racketcontrols.jiggle", true);
    movePiece(-10.0f);
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->racketupsound);
    }
    // This comes last because a missing strand returns here, after the hint, piece and sound are
    // done.
    platform::GameObject* strand = platform::required(slimeblend, "racketcontrols.slimeblend");
    if (strand == nullptr) {
        return;
    }
    if (auto* renderer = strand->getComponent<platform::SkinnedMeshRenderer>()) {
        renderer->setBlendShapeWeight(0, 0.0f);
    } else {
        platform::Log::error("racketcontrols: slimeblend has no skinned mesh renderer");
    }
}

platform::Routine racketcontrols::decativator() {
    platform::GameObject* piece = platform::required(blendmaterial, "racketcontrols.blendmaterial");
    platform::GameObject* holder = platform::required(racket, "racketcontrols.racket");
    if (piece != nullptr && holder != nullptr) {
        piece->transform().setParent(&holder->transform(), true);
    }
    co_await platform::WaitForSecondsRealtime{2.0f};
    // Looked up again after the wait, since the slime may have gone in those two seconds.
    if (platform::Animator* animator = slimeAnimator(slime)) {
        animator->setEnabled(false);
    }
}

void racketcontrols::resetbutton() {
    platform::SceneManager::loadScene(platform::SceneManager::activeSceneIndex());
}

} // namespace slime
