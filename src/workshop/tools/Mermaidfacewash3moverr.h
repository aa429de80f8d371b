#pragma once

// The rainbow workshop's third face-wash bottle (item "facewash3"): over the slime it squeezes, lays its strand and
// follows the finger; it lets go and jumps back when the finger lifts; its pour takes 5 s; at the end of its pour it
// calls `Mermaidscenecontroller1.facewash3recaller`. The shared behaviour is FaceWashTool's; this class is its values
// (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidfacewash3moverr final : public FaceWashTool {
    PLATFORM_OPERATIONS(Mermaidfacewash3moverr, PLATFORM_OP(Mermaidfacewash3moverr, facewash3activator))

public:
    Mermaidfacewash3moverr();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> facewash3;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemanger3spline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash3; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemanger3spline; }
    std::string_view strandField() const override { return "Mermaidfacewash3moverr.scenemanger3spline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewash3activator();
};

} // namespace slime
