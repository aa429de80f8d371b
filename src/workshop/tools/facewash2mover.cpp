/*
 * Supplies FaceWashTool with this bottle's field names and end method on top of the shared
 * kFaceWashBottle numbers, and forwards its timer routine to pourTimer.
 */
#include "workshop/tools/facewash2mover.h"

#include "shell/test.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "facewash2mover.facewash2",
    .cameraField = "facewash2mover.camera",
    .pourRoutine = "facewash2activator",
    .itemEnd = &test::facewash2recaller,
    .numbers = kFaceWashBottle,
};

} // namespace

facewash2mover::facewash2mover() : FaceWashTool(kValues) {}

platform::Routine facewash2mover::facewash2activator() {
    return pourTimer();
}

} // namespace slime
