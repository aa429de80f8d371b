#pragma once

// The dent a poking hand leaves: an animation event of a hand's state calls `dent(hand)` on the slime,
// and for `seconds` of game time the slime's spring deformer is pushed from that hand's fingertip (its
// object's origin), so the jelly gives way around the finger and wobbles back when the hand lets go.

#include "activities/MeshDeformer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class PokeDent final : public platform::Component {
    PLATFORM_OPERATIONS(PokeDent, PLATFORM_OP(PokeDent, dent), PLATFORM_OP(PokeDent, press))

public:
    /// The slime's deformer.
    platform::Ref<MeshDeformer> deformer;
    /// The hands in order: `dent(1)` presses from the first one's origin.
    std::vector<platform::Ref<platform::GameObject>> hands;
    /// Strength of the push.
    float force = 120.0f;
    /// How long the finger presses.
    float seconds = 0.45f;

    /// Presses with hand `hand` (1-based); a hand outside the list or missing logs one line.
    void dent(int hand);

private:
    platform::Routine press(int hand);
};

} // namespace slime
