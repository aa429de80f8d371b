/*
 * Sets up the facewash2 bottle on FaceWashTool with the shared bottle numbers.
 */
#include "workshop/tools/Mermaidfacewash2mover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// The pourRoutine string must match the operation listed in the header, because PourTool starts
// the timer by that name.
constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewash2mover1.facewash2",
    .cameraField = "Mermaidfacewash2mover1.camera",
    .pourRoutine = "facewash2activator",
    .itemEnd = &WorkshopController::facewash2recaller,
    .numbers = kFaceWashBottle,
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidfacewash2mover1::Mermaidfacewash2mover1() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewash2mover1::facewash2activator() {
    return pourTimer();
}

} // namespace slime
