#include "workshop/tools/Mermaidfacewash2mover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewash2mover1.facewash2",
    .cameraField = "Mermaidfacewash2mover1.camera",
    .pourRoutine = "facewash2activator",
    .itemEnd = &WorkshopController::facewash2recaller,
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

Mermaidfacewash2mover1::Mermaidfacewash2mover1() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewash2mover1::facewash2activator() {
    return pourTimer();
}

} // namespace slime
