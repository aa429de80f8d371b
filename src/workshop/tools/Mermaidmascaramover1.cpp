/*
 * Configures the mascara wand as a PourTool with a 5 s pour and the nail polish drag sound.
 */
#include "workshop/tools/Mermaidmascaramover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// The wand rides 0.2 above the hit, and its z runs from 3.55 to 4.1 once 0.05 is added to the
// clamped value. The rest pose gives no rotation or scale, so a release changes position only.
constexpr PourToolValues kValues{
    .toolField = "Mermaidmascaramover1.mascaracap",
    .cameraField = "Mermaidmascaramover1.camera",
    .pourRoutine = "mascaraactivator",
    .itemEnd = &WorkshopController::mascararecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 5.0f,
            .offset = {0.0f, 0.2f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {0.02f, 0.28f, 0.8f}},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidmascaramover1::Mermaidmascaramover1() : PourTool(kValues) {}

platform::Routine Mermaidmascaramover1::mascaraactivator() {
    return pourTimer();
}

} // namespace slime
