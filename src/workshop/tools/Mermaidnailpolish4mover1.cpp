/*
 * Configures the nailpolish4cap brush as a PourTool with a 7 s pour.
 */
#include "workshop/tools/Mermaidnailpolish4mover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// A hit at (-2, 1, 3) lies outside both ranges, so it clamps to x -1.92 and z 3.5, and the brush
// goes to (-1.92, 1.3, 3.55). Its height follows the hit, since y is never clamped.
constexpr PourToolValues kValues{
    .toolField = "Mermaidnailpolish4mover1.nailpolish4cap",
    .cameraField = "Mermaidnailpolish4mover1.camera",
    .pourRoutine = "nailpolish4activator",
    .itemEnd = &WorkshopController::nailpolishrecaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.3f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {-0.26f, 0.1f, 0.14f}},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidnailpolish4mover1::Mermaidnailpolish4mover1() : PourTool(kValues) {}

platform::Routine Mermaidnailpolish4mover1::nailpolish4activator() {
    return pourTimer();
}

} // namespace slime
