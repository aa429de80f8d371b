#pragma once

// The rainbow workshop's second nail polish's brush (item "nailpolish2"): it follows the finger only over the slime and
// snaps back to its bottle when the finger lifts; its pour takes 7 s; at the end of its pour it calls
// `Mermaidscenecontroller1.nailpolish2recaller`. The shared behaviour is PourTool's; this class is its values (in the
// .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidcapmover1 final : public PourTool {
    PLATFORM_OPERATIONS(Mermaidcapmover1, PLATFORM_OP(Mermaidcapmover1, nailpolish2activator))

public:
    Mermaidcapmover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> nailpolish2cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish2cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish2activator();
};

} // namespace slime
