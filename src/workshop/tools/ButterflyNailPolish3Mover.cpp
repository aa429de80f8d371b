/*
 * Supplies the values for the `nailpolish3cap` tool to PourTool and wraps its pour timer.
 */
#include "workshop/tools/ButterflyNailPolish3Mover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

// `pourRoutine` is text, so the compiler does not tie it to the method below; both are spelled
// nailpolish3ctivator and must change together. Fields left out of the table keep their defaults.
constexpr PourToolValues kValues{
    .toolField = "ButterflyNailPolish3Mover.nailpolish3cap",
    .cameraField = "ButterflyNailPolish3Mover.camera",
    .pourRoutine = "nailpolish3ctivator",
    .itemEnd = &WorkshopController::nailpolish3recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.2f, 0.05f},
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

ButterflyNailPolish3Mover::ButterflyNailPolish3Mover() : PourTool(kValues) {}

platform::Routine ButterflyNailPolish3Mover::nailpolish3ctivator() {
    return pourTimer();
}

} // namespace slime
