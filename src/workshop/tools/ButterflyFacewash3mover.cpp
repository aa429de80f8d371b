/*
 * Supplies the `facewash3` bottle's names and end call to FaceWashTool, with the movement numbers
 * taken from a shared constant.
 */
#include "workshop/tools/ButterflyFacewash3mover.h"

#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/tools/ButterflyToolNumbers.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "ButterflyFacewash3mover.facewash3",
    .cameraField = "ButterflyFacewash3mover.camera",
    .pourRoutine = "facewash3activator",
    .itemEnd = &WorkshopController::facewash3recaller,
    .numbers = kButterflyFaceWashBottle,
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

ButterflyFacewash3mover::ButterflyFacewash3mover() : FaceWashTool(kValues) {}

// Not a coroutine itself: it returns the one pourTimer() makes, under the name that `pourRoutine`
// spells.
platform::Routine ButterflyFacewash3mover::facewash3activator() {
    return pourTimer();
}

} // namespace slime
