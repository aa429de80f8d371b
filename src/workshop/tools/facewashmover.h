#pragma once

// The first face-wash bottle (item "facewash1"): over the slime it squeezes, lays its strand through the
// strand maker on `scenemanager1` and follows the finger; it lets go and jumps back when the finger lifts, and 5 s
// after the first touch of the slime calls `test.facewashrecaller`.
// Alone of the tools it ignores the whole frame while the pointer is over the UI. The shared behaviour is
// FaceWashTool's and PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class facewashmover final : public FaceWashTool {
    PLATFORM_OPERATIONS(facewashmover, PLATFORM_OP(facewashmover, facewashactivator))

public:
    facewashmover();

    /// The bottle, which follows the finger.
    platform::Ref<platform::GameObject> facewash;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemangerspline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemangerspline; }
    std::string_view strandField() const override { return "facewashmover.scenemangerspline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewashactivator();
};

} // namespace slime
