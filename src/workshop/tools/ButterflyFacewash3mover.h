#pragma once

// The butterfly workshop's third face-wash bottle (item "facewash3"): over the slime it squeezes, lays its strand and
// follows the finger; it lets go and jumps back when the finger lifts; its pour takes 5 s; at the end of its pour it
// calls `Butterflysceneconrtoller.facewash3recaller`. The shared behaviour is FaceWashTool's; this class is its values
// (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class ButterflyFacewash3mover final : public FaceWashTool {
    PLATFORM_OPERATIONS(ButterflyFacewash3mover, PLATFORM_OP(ButterflyFacewash3mover, facewash3activator))

public:
    ButterflyFacewash3mover();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> facewash3;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemanger3spline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash3; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemanger3spline; }
    std::string_view strandField() const override { return "ButterflyFacewash3mover.scenemanger3spline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewash3activator();
};

} // namespace slime
