/*
 * Gives PourTool the wand's constants and end method, and forwards the registered timer routine to
 * pourTimer.
 */
#include "workshop/tools/mascaramover.h"

#include "shell/test.h"

namespace slime {

namespace {

// Among the numbers, only the pour time, offset and rest position differ from capmover's; the drag
// clip is the same.
constexpr PourToolValues kValues{
    .toolField = "mascaramover.mascaracap",
    .cameraField = "mascaramover.camera",
    .pourRoutine = "mascaraactivator",
    .itemEnd = &test::mascararecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .offset = {0.0f, 0.2f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {0.02f, 0.28f, 0.8f}},
        },
};

} // namespace

mascaramover::mascaramover() : PourTool(kValues) {}

platform::Routine mascaramover::mascaraactivator() {
    return pourTimer();
}

} // namespace slime
