#pragma once

// The third face-wash bottle (item "facewash3"): over the slime it squeezes, lays its strand through the
// strand maker on `scenemanager3` and follows the finger; it lets go and jumps back when the finger lifts, and 5 s
// after the first touch of the slime calls `test.facewash3recaller`. The shared behaviour is
// FaceWashTool's and PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class facewash3mover final : public FaceWashTool {
    PLATFORM_OPERATIONS(facewash3mover, PLATFORM_OP(facewash3mover, facewash3activator))

public:
    facewash3mover();

    /// The bottle, which follows the finger.
    platform::Ref<platform::GameObject> facewash3;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemanger3spline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash3; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemanger3spline; }
    std::string_view strandField() const override { return "facewash3mover.scenemanger3spline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewash3activator();
};

} // namespace slime
