#pragma once

// Poke the slime (scene 9). The frame the primary pointer goes down on the slime (a collider tagged
// "slyme", not behind the UI) plays the next of the slime animator's four hand states, "hand1" to
// "hand4", with a medium haptic at once and the poking sound a second later, when the hand's finger
// reaches the slime. The poked collider is untagged for three seconds, so a held or repeated press in
// between misses; three seconds after the fourth poke the scene starts over. A fifth press before that
// does nothing.
//
// The routines wait in real time. `slimeactivator` gives the tag back to the `slime` object, so the
// collider that is poked must sit on that object itself.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

namespace slime {

class animatorcontrols : public platform::Component {
    PLATFORM_OPERATIONS(animatorcontrols, PLATFORM_OP(animatorcontrols, soundplayer),
                        PLATFORM_OP(animatorcontrols, slimeactivator), PLATFORM_OP(animatorcontrols, finisher),
                        PLATFORM_OP(animatorcontrols, resetter))

public:
    /// The slime: its animator has the states "hand1".."hand4", its own collider is the one poked.
    platform::Ref<platform::GameObject> slime;
    /// Pokes accepted so far; 4 or more accepts no more.
    int touchcounter = 0;

    /// Loads scene 9 again.
    void resetter();

protected:
    void update() override;

private:
    /// One second, then the poking sound unless the effects source is busy.
    platform::Routine soundplayer();
    /// Three seconds, then the slime is tagged "slyme" again.
    platform::Routine slimeactivator();
    /// Three seconds, then resetter.
    platform::Routine finisher();
};

} // namespace slime
