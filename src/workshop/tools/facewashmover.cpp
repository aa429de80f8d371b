/*
 * Sets up FaceWashTool with the shared kFaceWashBottle numbers plus ignoresPointerOverUi, which
 * the other two face-wash bottles leave at its default.
 */
#include "workshop/tools/facewashmover.h"

#include "shell/test.h"

namespace slime {

namespace {

constexpr PourToolValues kValues{
    .toolField = "facewashmover.facewash",
    .cameraField = "facewashmover.camera",
    .pourRoutine = "facewashactivator",
    .itemEnd = &test::facewashrecaller,
    .ignoresPointerOverUi = true,
    .numbers = kFaceWashBottle,
};

} // namespace

facewashmover::facewashmover() : FaceWashTool(kValues) {}

platform::Routine facewashmover::facewashactivator() {
    return pourTimer();
}

} // namespace slime
