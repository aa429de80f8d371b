/*
 * Advances a four-step poke sequence, one step per accepted press. update does the checking, plays
 * the animation and haptic at once, then starts routines that wait side by side for the sound, the
 * return of the tag and, after the last step, the reload. touchcounter and the collider's tag
 * carry the state that decides whether the next press counts.
 */
#include "activities/animatorcontrols.h"

#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Animator.h"
#include "platform/ui/EventSystem.h"
#include "shell/ClickFeedback.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <array>

namespace slime {

namespace {

constexpr std::array<const char*, 4> kHandStates{"hand1", "hand2", "hand3", "hand4"};

} // namespace

void animatorcontrols::update() {
    if (platform::EventSystem::isPointerOverUI() || !platform::Input::pointerDown()) {
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::pointerPick(hit, platform::Physics::kPointerPickDistance) || hit.tag() != "slyme") {
        return;
    }
    // The tag can come back just before finisher reloads, as both wait 3 s from the fourth poke.
    // With touchcounter at 4, this check turns such a press away before it would index past
    // "hand4".
    if (touchcounter < 0 || touchcounter >= static_cast<int>(kHandStates.size())) {
        return;
    }
    const char* state = kHandStates[static_cast<std::size_t>(touchcounter)];
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
    if (platform::GameObject* body = platform::required(slime, "animatorcontrols.slime")) {
        if (auto* animator = body->getComponent<platform::Animator>()) {
            animator->play(state);
        } else {
            platform::Log::error("animatorcontrols: the slime has no animator");
        }
    }
    startRoutine("soundplayer");
    hit.gameObject()->setTag("Untagged");
    startRoutine("slimeactivator");
    ++touchcounter;
    // Checked after the increment: the first poke plays index 0 and leaves 1, the fourth plays
    // index 3 and leaves 4, which starts the finisher.
    if (touchcounter == static_cast<int>(kHandStates.size())) {
        startRoutine("finisher");
    }
}

platform::Routine animatorcontrols::soundplayer() {
    co_await platform::WaitForSecondsRealtime{1.0f};
    if (SoundManager* sound = soundManager()) {
        sound->PlayMusicInDrag(sound->poking);
    }
}

platform::Routine animatorcontrols::slimeactivator() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    if (platform::GameObject* body = platform::required(slime, "animatorcontrols.slime")) {
        body->setTag("slyme");
    }
}

platform::Routine animatorcontrols::finisher() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    resetter();
}

void animatorcontrols::resetter() {
    platform::SceneManager::loadScene(9);
}

} // namespace slime
