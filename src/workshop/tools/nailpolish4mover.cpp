/*
 * Configures PourTool with the shared kNailPolishBrush numbers; the item end is
 * nailpolishrecaller, without the 4 that the other names here carry.
 */
#include "workshop/tools/nailpolish4mover.h"

#include "shell/test.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "nailpolish4mover.nailpolish4cap",
    .cameraField = "nailpolish4mover.camera",
    .pourRoutine = "nailpolish4activator",
    .itemEnd = &test::nailpolishrecaller,
    .numbers = kNailPolishBrush,
};

} // namespace

nailpolish4mover::nailpolish4mover() : PourTool(kValues) {}

platform::Routine nailpolish4mover::nailpolish4activator() {
    return pourTimer();
}

} // namespace slime
