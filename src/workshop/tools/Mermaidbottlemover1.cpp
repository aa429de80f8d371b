/*
 * Configures the rainbow workshop's spray bottle as a PourTool that reports its item end to
 * Mermaidscenecontroller1.
 */
#include "workshop/tools/Mermaidbottlemover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// The sideways offset is added after the clamp, so the bottle's x runs from -1.12 to -0.039 and
// its z from 3.38 to 4.2. On release, position, rotation and scale all take the same 1 s, so they
// arrive together.
constexpr PourToolValues kValues{
    .toolField = "Mermaidbottlemover1.spraybottle",
    .cameraField = "Mermaidbottlemover1.camera",
    .pourRoutine = "bottleactivator",
    .itemEnd = &WorkshopController::spraybottlerecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .followsOverAnything = true,
            .offset = {0.8f, 0.5f, 0.2f},
            .zMin = 3.18f,
            .zMax = 4.0f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::spray,
            .rest = {.localPosition = {1.85f, 1.0f, 0.8f},
                     .seconds = 1.0f,
                     .worldRotation = platform::Vector3{355.0f, 174.38f, 318.52f},
                     .scale = 0.84f},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidbottlemover1::Mermaidbottlemover1() : PourTool(kValues) {}

platform::Routine Mermaidbottlemover1::bottleactivator() {
    return pourTimer();
}

} // namespace slime
