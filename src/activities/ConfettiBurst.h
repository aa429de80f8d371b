#pragma once

// A burst of confetti called from an animation event: `celebrate` plays the referenced particle system
// from the start. The poke slime's last hand ends in one.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Operations.h"

namespace slime {

class ConfettiBurst final : public platform::Component {
    PLATFORM_OPERATIONS(ConfettiBurst, PLATFORM_OP(ConfettiBurst, celebrate))

public:
    /// The confetti; a missing one logs one line.
    platform::Ref<platform::ParticleSystem> confetti;

    /// Plays the confetti.
    void celebrate();
};

} // namespace slime
