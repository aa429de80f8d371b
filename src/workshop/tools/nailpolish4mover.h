#pragma once

// The first nail polish's brush (item "nailpolish"; `test` calls the brush `nailpolishcap`): it follows
// the finger only over the slime, snaps back when the finger lifts, and 7 s after the first touch of the
// slime calls `test.nailpolishrecaller`.
// The shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class nailpolish4mover final : public PourTool {
    PLATFORM_OPERATIONS(nailpolish4mover, PLATFORM_OP(nailpolish4mover, nailpolish4activator))

public:
    nailpolish4mover();

    /// The brush, which `test` knows as `nailpolishcap`.
    platform::Ref<platform::GameObject> nailpolish4cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish4cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish4activator();
};

} // namespace slime
