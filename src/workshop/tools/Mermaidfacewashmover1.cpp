/*
 * Sets up the first face-wash bottle on FaceWashTool with the shared bottle numbers.
 */
#include "workshop/tools/Mermaidfacewashmover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// The shared numbers leave x at its default range, so a hit at (0, 1, 5) puts the bottle at
// (-0.839, 1.4, 4.05).
constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewashmover1.facewash",
    .cameraField = "Mermaidfacewashmover1.camera",
    .pourRoutine = "facewashactivator",
    .itemEnd = &WorkshopController::facewashrecaller,
    .numbers = kFaceWashBottle,
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidfacewashmover1::Mermaidfacewashmover1() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewashmover1::facewashactivator() {
    return pourTimer();
}

} // namespace slime
