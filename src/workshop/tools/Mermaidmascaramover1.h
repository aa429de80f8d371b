#pragma once

// The rainbow workshop's mascara wand (item "mascara"): it follows the finger only over the slime and snaps back when
// the finger lifts; its pour takes 5 s; at the end of its pour it calls `Mermaidscenecontroller1.mascararecaller`. The
// shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidmascaramover1 final : public PourTool {
    PLATFORM_OPERATIONS(Mermaidmascaramover1, PLATFORM_OP(Mermaidmascaramover1, mascaraactivator))

public:
    Mermaidmascaramover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> mascaracap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return mascaracap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine mascaraactivator();
};

} // namespace slime
