#pragma once

// The rainbow workshop's second face-wash bottle (item "facewash2"): over the slime it squeezes, lays its strand and
// follows the finger; it lets go and jumps back when the finger lifts; its pour takes 5 s; at the end of its pour it
// calls `Mermaidscenecontroller1.facewash2recaller`. The shared behaviour is FaceWashTool's; this class is its values
// (in the .cpp).

#include "workshop/tools/FaceWashTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidfacewash2mover1 final : public FaceWashTool {
    PLATFORM_OPERATIONS(Mermaidfacewash2mover1, PLATFORM_OP(Mermaidfacewash2mover1, facewash2activator))

public:
    Mermaidfacewash2mover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> facewash2;
    /// The object whose SplineGenerator lays this bottle's strand.
    platform::Ref<platform::GameObject> scenemanger2spline;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return facewash2; }
    platform::Ref<platform::GameObject>& strandObject() override { return scenemanger2spline; }
    std::string_view strandField() const override { return "Mermaidfacewash2mover1.scenemanger2spline"; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine facewash2activator();
};

} // namespace slime
