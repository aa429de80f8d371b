/*
 * Supplies the spray bottle's values to PourTool, whose shared code does the work, and wraps
 * pourTimer() in a routine of its own.
 */
#include "workshop/tools/ButterflyBottleMover.h"

#include "workshop/Butterflysceneconrtoller.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "ButterflyBottleMover.spraybottle",
    .cameraField = "ButterflyBottleMover.camera",
    .pourRoutine = "bottleactivator",
    .itemEnd = &WorkshopController::spraybottlerecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .followsOverAnything = true,
            .offset = {0.5f, 0.5f, 0.15f},
            .zMin = 1.38f,
            .zMax = 4.3f,
            .xMin = -2.92f,
            .xMax = 0.839f,
            .dragClip = &SoundManager::spray,
            .rest = {.localPosition = {2.31f, 1.49f, 1.628f},
                     .seconds = 1.0f,
                     .worldRotation = platform::Vector3{34.0f, 280.0f, 0.0f},
                     .scale = 1.27f},
        },
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

ButterflyBottleMover::ButterflyBottleMover() : PourTool(kValues) {}

platform::Routine ButterflyBottleMover::bottleactivator() {
    return pourTimer();
}

} // namespace slime
