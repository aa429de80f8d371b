/*
 * Supplies the values for the `nailpolish2cap` tool to PourTool and wraps its pour timer.
 */
#include "workshop/tools/ButterflyCapMover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

// Differs from the `nailpolish3cap` and `nailpolish4cap` numbers only in the y offset: 0.5 here
// against 0.2 and 0.3. The zero rest position is local, so it means the origin of the cap's
// parent.
constexpr PourToolValues kValues{
    .toolField = "ButterflyCapMover.nailpolish2cap",
    .cameraField = "ButterflyCapMover.camera",
    .pourRoutine = "nailpolish2activator",
    .itemEnd = &WorkshopController::nailpolish2recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.5f, 0.05f},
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

ButterflyCapMover::ButterflyCapMover() : PourTool(kValues) {}

platform::Routine ButterflyCapMover::nailpolish2activator() {
    return pourTimer();
}

} // namespace slime
