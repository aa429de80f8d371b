/*
 * Binds one butterfly workshop face-wash bottle to the shared squeeze-and-pour behaviour by
 * handing its constant table to FaceWashTool.
 */
#include "workshop/tools/Butterflyfacewash2Mover.h"

#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/tools/ButterflyToolNumbers.h"

namespace slime {

namespace {

// A hit at (4, 1, 7) clamps to x 2.839 and z 6, then gains 0.4 in y, so the bottle goes to (2.839,
// 1.4, 6).
constexpr PourToolValues kValues{
    .toolField = "Butterflyfacewash2Mover.facewash2",
    .cameraField = "Butterflyfacewash2Mover.camera",
    .pourRoutine = "facewash2activator",
    .itemEnd = &WorkshopController::facewash2recaller,
    .numbers = kButterflyFaceWashBottle,
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

Butterflyfacewash2Mover::Butterflyfacewash2Mover() : FaceWashTool(kValues) {}

platform::Routine Butterflyfacewash2Mover::facewash2activator() {
    return pourTimer();
}

} // namespace slime
