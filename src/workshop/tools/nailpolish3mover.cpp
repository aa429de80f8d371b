/*
 * Configures PourTool with the shared kNailPolishBrush numbers; the pourRoutine string has to keep
 * the same unusual spelling as the method registered in the header.
 */
#include "workshop/tools/nailpolish3mover.h"

#include "shell/test.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "nailpolish3mover.nailpolish3cap",
    .cameraField = "nailpolish3mover.camera",
    .pourRoutine = "nailpolish3ctivator",
    .itemEnd = &test::nailpolish3recaller,
    .numbers = kNailPolishBrush,
};

} // namespace

nailpolish3mover::nailpolish3mover() : PourTool(kValues) {}

platform::Routine nailpolish3mover::nailpolish3ctivator() {
    return pourTimer();
}

} // namespace slime
