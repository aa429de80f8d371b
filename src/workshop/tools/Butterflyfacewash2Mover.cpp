#include "workshop/tools/Butterflyfacewash2Mover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "Butterflyfacewash2Mover.facewash2",
    .cameraField = "Butterflyfacewash2Mover.camera",
    .pourRoutine = "facewash2activator",
    .itemEnd = &WorkshopController::facewash2recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .offset = {0.0f, 0.4f, 0.0f},
            .zMin = 3.18f,
            .zMax = 6.0f,
            .xMin = -4.92f,
            .xMax = 2.839f,
            .dragClip = &SoundManager::paste,
            .rest = {.localPosition = {0.142f, 0.9f, 0.944f}},
        },
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

Butterflyfacewash2Mover::Butterflyfacewash2Mover() : FaceWashTool(kValues) {}

platform::Routine Butterflyfacewash2Mover::facewash2activator() {
    return pourTimer();
}

} // namespace slime
