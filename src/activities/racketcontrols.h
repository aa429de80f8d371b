#pragma once

// Racket slime (scene 11). The component sits on the racket, whose trigger collider the slime's
// collider enters and leaves. On contact with the slime (tagged "slyme"): the jiggle hint hides, the
// slime piece `blendmaterial` drops to local y -12 at once, the slime's animator plays "slimeanim"
// (the squash and the stretched strand), the paste sound, a medium haptic, and `decativator` hangs the
// piece on the racket (world position kept) and switches the animator off two seconds later; a new
// slap starts that routine over, so an earlier one never stops the next squash half way. On any
// separation (whatever the tag): the hint shows, the piece rises to local y -10, the racket-up sound,
// and the strand's blend shape 0 goes back to 0. `resetbutton` reloads the scene.
//
// The piece is a child of the racket from the first contact on, so -12 and -10 are under the racket.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

namespace slime {

class racketcontrols : public platform::Component {
    PLATFORM_OPERATIONS(racketcontrols, PLATFORM_OP(racketcontrols, decativator),
                        PLATFORM_OP(racketcontrols, resetbutton))

public:
    /// The slime; its animator has the state "slimeanim".
    platform::Ref<platform::GameObject> slime;
    /// The piece of slime that sticks to the racket.
    platform::Ref<platform::GameObject> blendmaterial;
    /// The racket.
    platform::Ref<platform::GameObject> racket;
    /// Carries the skinned mesh renderer whose blend shape 0 is the stretched slime.
    platform::Ref<platform::GameObject> slimeblend;
    /// Shown while the racket is away from the slime.
    platform::Ref<platform::GameObject> jiggle;

    /// Reloads the active scene.
    void resetbutton();

protected:
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;

private:
    /// Hangs `blendmaterial` on `racket`, then two seconds later switches the slime's animator off.
    platform::Routine decativator();
    void movePiece(float localY);
};

} // namespace slime
