#pragma once

// The butterfly workshop's first nail polish's brush (item "nailpolish"): it follows the finger only over the slime and
// snaps back to its bottle when the finger lifts; its pour takes 7 s; at the end of its pour it calls
// `Butterflysceneconrtoller.nailpolishrecaller`. The shared behaviour is PourTool's; this class is its values (in the
// .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class ButterflyNailpolish4Mover final : public PourTool {
    PLATFORM_OPERATIONS(ButterflyNailpolish4Mover, PLATFORM_OP(ButterflyNailpolish4Mover, nailpolish4activator))

public:
    ButterflyNailpolish4Mover();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> nailpolish4cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish4cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish4activator();
};

} // namespace slime
