#pragma once

// The pink nail polish's brush (item "nailpolish3"): it follows the finger only over the slime, snaps
// back when the finger lifts, and 7 s after the first touch of the slime calls `test.nailpolish3recaller`.
// Its pour timer's name is spelt `nailpolish3ctivator`.
// The shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class nailpolish3mover final : public PourTool {
    PLATFORM_OPERATIONS(nailpolish3mover, PLATFORM_OP(nailpolish3mover, nailpolish3ctivator))

public:
    nailpolish3mover();

    /// The brush of the pink nail polish.
    platform::Ref<platform::GameObject> nailpolish3cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish3cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish3ctivator();
};

} // namespace slime
