/*
 * Supplies one face-wash bottle's names and end call to FaceWashTool and wraps its pour timer.
 */
#include "workshop/tools/ButterflyFaceWash1Mover.h"

#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/tools/ButterflyToolNumbers.h"

namespace slime {

namespace {

// The numbers are shared with ButterflyFacewash3mover, so an edit to kButterflyFaceWashBottle
// changes both bottles. The end call is facewashrecaller, without a 1.
constexpr PourToolValues kValues{
    .toolField = "ButterflyFaceWash1Mover.facewash",
    .cameraField = "ButterflyFaceWash1Mover.camera",
    .pourRoutine = "facewashactivator",
    .itemEnd = &WorkshopController::facewashrecaller,
    .numbers = kButterflyFaceWashBottle,
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

ButterflyFaceWash1Mover::ButterflyFaceWash1Mover() : FaceWashTool(kValues) {}

platform::Routine ButterflyFaceWash1Mover::facewashactivator() {
    return pourTimer();
}

} // namespace slime
