/*
 * Configures the spray bottle whose controller is `test`, using PourTool's default lookup.
 */
#include "workshop/tools/bottlemover.h"

#include "shell/test.h"

namespace slime {

namespace {

// The x range is left at the default -1.92 to -0.839, which the 0.8 offset shifts to -1.12 to
// -0.039. Setting no controller leaves the lookup null, which makes callItemEnd search the camera
// object for `test`.
constexpr PourToolValues kValues{
    .toolField = "bottlemover.spraybottle",
    .cameraField = "bottlemover.camera",
    .pourRoutine = "bottleactivator",
    .itemEnd = &test::spraybottlerecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .followsOverAnything = true,
            .offset = {0.8f, 0.5f, 0.2f},
            .zMin = 3.18f,
            .zMax = 4.0f,
            .dragClip = &SoundManager::spray,
            .rest = {.localPosition = {1.85f, 1.0f, 0.8f},
                     .seconds = 1.0f,
                     .worldRotation = platform::Vector3{41.701f, 267.675f, 358.452f},
                     .scale = 0.84f},
        },
};

} // namespace

bottlemover::bottlemover() : PourTool(kValues) {}

platform::Routine bottlemover::bottleactivator() {
    return pourTimer();
}

} // namespace slime
