#pragma once

// The second face-wash bottle (item "facewash2"): over the slime it squeezes, lays its strand through the
// strand maker on `scenemanager2` and follows the finger; it lets go and jumps back when the finger lifts, and 5 s
// after the first touch of the slime calls `test.facewash2recaller`. The shared behaviour is
// FaceWashTool's and PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class facewash2mover final : public FaceWashTool {
    PLATFORM_OPERATIONS(facewash2mover, PLATFORM_OP(facewash2mover, facewash2activator))

public:
    facewash2mover();

    /// The bottle, which follows the finger.
    platform::Ref<platform::GameObject> facewash2;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemanger2spline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash2; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemanger2spline; }
    std::string_view strandField() const override { return "facewash2mover.scenemanger2spline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewash2activator();
};

} // namespace slime
