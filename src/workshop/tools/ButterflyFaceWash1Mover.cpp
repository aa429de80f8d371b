#include "workshop/tools/ButterflyFaceWash1Mover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "ButterflyFaceWash1Mover.facewash",
    .cameraField = "ButterflyFaceWash1Mover.camera",
    .pourRoutine = "facewashactivator",
    .itemEnd = &WorkshopController::facewashrecaller,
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

ButterflyFaceWash1Mover::ButterflyFaceWash1Mover() : FaceWashTool(kValues) {}

platform::Routine ButterflyFaceWash1Mover::facewashactivator() {
    return pourTimer();
}

} // namespace slime
