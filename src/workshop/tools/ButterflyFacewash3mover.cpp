#include "workshop/tools/ButterflyFacewash3mover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "ButterflyFacewash3mover.facewash3",
    .cameraField = "ButterflyFacewash3mover.camera",
    .pourRoutine = "facewash3activator",
    .itemEnd = &WorkshopController::facewash3recaller,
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

ButterflyFacewash3mover::ButterflyFacewash3mover() : FaceWashTool(kValues) {}

platform::Routine ButterflyFacewash3mover::facewash3activator() {
    return pourTimer();
}

} // namespace slime
