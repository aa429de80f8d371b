/*
 * Configures FaceWashTool for this bottle; its numbers are the shared kFaceWashBottle, so a change
 * there reaches the other face-wash bottles too.
 */
#include "workshop/tools/facewash3mover.h"

#include "shell/test.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "facewash3mover.facewash3",
    .cameraField = "facewash3mover.camera",
    .pourRoutine = "facewash3activator",
    .itemEnd = &test::facewash3recaller,
    .numbers = kFaceWashBottle,
};

} // namespace

facewash3mover::facewash3mover() : FaceWashTool(kValues) {}

platform::Routine facewash3mover::facewash3activator() {
    return pourTimer();
}

} // namespace slime
