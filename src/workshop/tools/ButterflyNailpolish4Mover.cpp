/*
 * Supplies the values for the `nailpolish4cap` tool to PourTool and wraps its pour timer.
 */
#include "workshop/tools/ButterflyNailpolish4Mover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

// The end call is nailpolishrecaller, without the 4 the other names carry, because this brush
// belongs to the item "nailpolish".
constexpr PourToolValues kValues{
    .toolField = "ButterflyNailpolish4Mover.nailpolish4cap",
    .cameraField = "ButterflyNailpolish4Mover.camera",
    .pourRoutine = "nailpolish4activator",
    .itemEnd = &WorkshopController::nailpolishrecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.3f, 0.05f},
            .zMin = 2.18f,
            .zMax = 5.0f,
            .xMin = -3.92f,
            .xMax = 1.839f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {0.0f, 0.0f, 0.0f}},
        },
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

ButterflyNailpolish4Mover::ButterflyNailpolish4Mover() : PourTool(kValues) {}

// Gives the inherited timer the name registered in the header and held in `pourRoutine`.
platform::Routine ButterflyNailpolish4Mover::nailpolish4activator() {
    return pourTimer();
}

} // namespace slime
