/*
 * Keeps a play button's icons in step with its interactable flag and answers presses while it is
 * locked. The icons are checked on enable and on every update, so a change of the flag need not be
 * reported. A press goes through lockedpress, which tests the lock itself and then starts three
 * effects, each on its own object; they run in real time and clear that object's earlier tweens
 * first.
 */
#include "shell/LockedSlime.h"

#include "platform/core/Required.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "shell/ClickFeedback.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <cmath>
#include <numbers>

namespace slime {

using platform::Tween;

bool LockedSlime::isLocked() const {
    const auto* button = gameObject().getComponent<platform::Button>();
    // Without a Button the object counts as unlocked, so presses get no answer.
    return button != nullptr && !button->interactable;
}

void LockedSlime::showState() {
    const bool locked = isLocked();
    // Compared first, so an icon that already shows its state is not written every frame.
    if (platform::GameObject* icon = lockicon.get(); icon != nullptr && icon->activeSelf() != locked) {
        icon->setActive(locked);
    }
    if (platform::GameObject* icon = playicon.get(); icon != nullptr && icon->activeSelf() == locked) {
        icon->setActive(!locked);
    }
}

void LockedSlime::onPointerClick(const platform::PointerEventData& /*event*/) {
    lockedpress();
}

void LockedSlime::lockedpress() {
    if (!isLocked()) {
        return;
    }
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibratesoft();
    }
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(lockedsound);
    }
    wiggle();
    showHint();
    bounceWorkshop();
}

void LockedSlime::wiggle() {
    platform::GameObject& self = gameObject();
    // Killing a wiggle midway leaves the button tilted, so the rotation goes back to zero before
    // the next one starts.
    Tween::killTarget(self);
    platform::Transform& t = self.transform();
    t.setLocalEulerAngles({0, 0, 0});
    const float degrees = wiggleDegrees;
    const platform::Ref<platform::GameObject> target = &self;
    // Three swings each way, shrinking to rest: a head shake, not an error buzz.
    Tween::value(0.0f, 1.0f, wiggleSeconds,
                 [target, degrees](float u) {
                     if (platform::GameObject* o = target.get()) {
                         // The sine makes three full cycles while u goes from 0 to 1. With 12
                         // degrees, the tilt at u = 1/12 is 12 * 11/12 = 11 degrees, and at u = 1
                         // the factor 1 - u brings it to 0.
                         const float swing = std::sin(u * 6.0f * std::numbers::pi_v<float>);
                         o->transform().setLocalEulerAngles({0, 0, degrees * swing * (1.0f - u)});
                     }
                 })
        .setRealTime()
        .setTarget(&self);
}

void LockedSlime::showHint() {
    platform::GameObject* h = platform::required(hint, "LockedSlime.hint");
    if (h == nullptr) {
        return;
    }
    // This also drops the hide timer of an earlier press, so the hint gets its full hintSeconds
    // again.
    Tween::killTarget(*h);
    h->setActive(true);
    h->transform().setLocalScale({0.8f, 0.8f, 1.0f});
    Tween::scale(h->transform(), 1.0f, 0.25f).setEase(platform::Ease::OutBack).setRealTime();
    const platform::Ref<platform::GameObject> target = h;
    // A tween with an empty setter serves as a timer: only its completion matters.
    Tween::value(0.0f, 1.0f, hintSeconds, [](float) {}).setRealTime().setTarget(h).onComplete([target] {
        if (platform::GameObject* o = target.get()) {
            o->setActive(false);
        }
    });
}

void LockedSlime::bounceWorkshop() {
    platform::GameObject* w = platform::required(workshop, "LockedSlime.workshop");
    if (w == nullptr) {
        return;
    }
    Tween::killTarget(*w);
    // The yoyo returns to the scale it began from, so that must be 1 even after a bounce cut
    // short: 0.18 s up to 1.08, then 0.18 s back.
    w->transform().setLocalScale({1, 1, 1});
    Tween::scale(w->transform(), 1.08f, 0.18f)
        .setEase(platform::Ease::InOutSine)
        .setLoops(2, platform::LoopType::Yoyo)
        .setRealTime();
}

} // namespace slime
