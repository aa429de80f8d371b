/*
 * Starts the referenced particle system on request and does nothing when the reference is empty.
 */
#include "activities/ConfettiBurst.h"

#include "platform/core/Required.h"

namespace slime {

void ConfettiBurst::celebrate() {
    if (platform::ParticleSystem* burst = platform::required(confetti, "ConfettiBurst.confetti")) {
        burst->play();
    }
}

} // namespace slime
