/*
 * Sets up the facewash3 bottle on FaceWashTool with the shared bottle numbers.
 */
#include "workshop/tools/Mermaidfacewash3moverr.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// PourTool keeps a reference to this table, not a copy, so it must outlive every tool built from
// it.
constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewash3moverr.facewash3",
    .cameraField = "Mermaidfacewash3moverr.camera",
    .pourRoutine = "facewash3activator",
    .itemEnd = &WorkshopController::facewash3recaller,
    .numbers = kFaceWashBottle,
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidfacewash3moverr::Mermaidfacewash3moverr() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewash3moverr::facewash3activator() {
    return pourTimer();
}

} // namespace slime
