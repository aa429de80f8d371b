#include "workshop/tools/Mermaidfacewash3moverr.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "Mermaidfacewash3moverr.facewash3",
    .cameraField = "Mermaidfacewash3moverr.camera",
    .pourRoutine = "facewash3activator",
    .itemEnd = &WorkshopController::facewash3recaller,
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

Mermaidfacewash3moverr::Mermaidfacewash3moverr() : FaceWashTool(kValues) {}

platform::Routine Mermaidfacewash3moverr::facewash3activator() {
    return pourTimer();
}

} // namespace slime
