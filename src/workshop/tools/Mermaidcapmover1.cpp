/*
 * Configures a nail polish brush as a PourTool with a 7 s pour and a jump back to rest.
 */
#include "workshop/tools/Mermaidcapmover1.h"

#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {

// A hit at (-1, 1, 4.5) has its z clamped to 4.05 before the offset, so the brush goes to (-1,
// 1.25, 4.1). With no rest seconds given, the way back takes 0 s.
constexpr PourToolValues kValues{
    .toolField = "Mermaidcapmover1.nailpolish2cap",
    .cameraField = "Mermaidcapmover1.camera",
    .pourRoutine = "nailpolish2activator",
    .itemEnd = &WorkshopController::nailpolish2recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.25f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .xMin = -1.92f,
            .xMax = -0.839f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {-0.26f, -0.02f, 0.14f}},
        },
    .controller = &controllerOf<Mermaidscenecontroller1>,
    .controllerName = "Mermaidscenecontroller1",
};

} // namespace

Mermaidcapmover1::Mermaidcapmover1() : PourTool(kValues) {}

platform::Routine Mermaidcapmover1::nailpolish2activator() {
    return pourTimer();
}

} // namespace slime
