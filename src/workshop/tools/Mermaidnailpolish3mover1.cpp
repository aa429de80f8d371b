/*
 * Configures the third nail polish's brush as a PourTool with a 7 s pour.
 */
#include "workshop/tools/Mermaidnailpolish3mover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// The pourRoutine string has to repeat the method's exact spelling, "nailpolish3ctivator", or the
// start by name will not find it. A hit at (-1, 1, 4.2) puts the brush at (-1, 1.4, 4.1).
constexpr PourToolValues kValues{
    .toolField = "Mermaidnailpolish3mover1.nailpolish3cap",
    .cameraField = "Mermaidnailpolish3mover1.camera",
    .pourRoutine = "nailpolish3ctivator",
    .itemEnd = &WorkshopController::nailpolish3recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.4f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {-0.26f, -0.15f, 0.14f}},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidnailpolish3mover1::Mermaidnailpolish3mover1() : PourTool(kValues) {}

platform::Routine Mermaidnailpolish3mover1::nailpolish3ctivator() {
    return pourTimer();
}

} // namespace slime
