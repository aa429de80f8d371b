#pragma once

// The rainbow workshop's third nail polish's brush (item "nailpolish3"): it follows the finger only over the slime and
// snaps back to its bottle when the finger lifts; its pour takes 7 s; at the end of its pour it calls
// `Mermaidscenecontroller1.nailpolish3recaller`. The shared behaviour is PourTool's; this class is its values (in the
// .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidnailpolish3mover1 final : public PourTool {
    PLATFORM_OPERATIONS(Mermaidnailpolish3mover1, PLATFORM_OP(Mermaidnailpolish3mover1, nailpolish3ctivator))

public:
    Mermaidnailpolish3mover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> nailpolish3cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish3cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish3ctivator();
};

} // namespace slime
