/*
 * Hands PourTool this brush's constants, among them the `test` method that ends the item, and
 * forwards the registered timer routine to the shared pourTimer.
 */
#include "workshop/tools/capmover.h"

#include "shell/test.h"

namespace slime {

namespace {

// pourRoutine repeats the method name registered in the header; rename both together.
constexpr PourToolValues kValues{
    .toolField = "capmover.nailpolish2cap",
    .cameraField = "capmover.camera",
    .pourRoutine = "nailpolish2activator",
    .itemEnd = &test::nailpolish2recaller,
    .numbers =
        PourToolNumbers{
            .pourSeconds = 7.0f,
            .offset = {0.0f, 0.25f, 0.05f},
            .zMin = 3.5f,
            .zMax = 4.05f,
            .dragClip = &SoundManager::nailpolish,
            .rest = {.localPosition = {-0.26f, 1.0f, 0.14f}},
        },
};

} // namespace

capmover::capmover() : PourTool(kValues) {}

platform::Routine capmover::nailpolish2activator() {
    return pourTimer();
}

} // namespace slime
