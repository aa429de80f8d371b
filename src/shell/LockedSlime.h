#pragma once

// A play button whose slime is not made yet. It sits on the play button itself: while the button is not
// interactable (its workshop was never finished), the button shows a padlock instead of its play icon,
// and a press, which the button itself ignores, answers at once so a child never meets a dead button:
// a light haptic, the "locked" sound, a little wiggle of the button, the hint that the slime is made in
// its workshop first, and a bounce of that workshop's button to show where to go. Once the menu makes
// the button interactable (scenemanage.setbuttonactive), the play icon is back and presses are the
// button's own.
//
// The wiggle and the bounce are tweens of the buttons' own rotation and scale, so they end where they
// began, and a press during one starts it afresh. The hint shows for `hintSeconds` of real time.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace slime {

class LockedSlime : public platform::Component, public platform::PointerClickHandler {
public:
    /// The padlock on the button, shown while it is locked.
    platform::Ref<platform::GameObject> lockicon;
    /// The button's play icon, shown once it is unlocked.
    platform::Ref<platform::GameObject> playicon;
    /// The button of the workshop that makes this slime; it bounces with the hint.
    platform::Ref<platform::GameObject> workshop;
    /// The hint that the slime is made in its workshop first; shown for a while on a locked press.
    platform::Ref<platform::GameObject> hint;
    /// Played on a locked press (the "locked" clip).
    platform::AudioClipPtr lockedsound;
    /// Real seconds the hint stays after the last locked press.
    float hintSeconds = 2.5f;
    /// Degrees of the wiggle's first swing; the swings shrink to nothing over `wiggleSeconds`.
    float wiggleDegrees = 12.0f;
    float wiggleSeconds = 0.5f;

    /// True while the button it sits on is not interactable.
    bool isLocked() const;
    /// The answer to a press on the locked button; nothing once it is unlocked.
    void lockedpress();
    /// Shows the padlock or the play icon, as the button's state says.
    void showState();

protected:
    void onEnable() override { showState(); }
    void update() override { showState(); }
    void onPointerClick(const platform::PointerEventData& event) override;

private:
    void wiggle();
    void showHint();
    void bounceWorkshop();
};

} // namespace slime
