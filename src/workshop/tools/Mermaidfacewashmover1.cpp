#include "workshop/tools/Mermaidfacewashmover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewashmover1.facewash",
    .cameraField = "Mermaidfacewashmover1.camera",
    .pourRoutine = "facewashactivator",
    .itemEnd = &WorkshopController::facewashrecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .offset = {0.0f, 0.4f, 0.0f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::paste,
            .rest = {.localPosition = {0.142f, 1.128f, 0.944f}},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidfacewashmover1::Mermaidfacewashmover1() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewashmover1::facewashactivator() {
    return pourTimer();
}

} // namespace slime
