#pragma once

// The golden nail polish's brush (item "nailpolish2"): it follows the finger only over the slime,
// snaps back to its bottle when the finger lifts, and 7 s after the first touch of the slime calls
// `test.nailpolish2recaller`.
// The shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class capmover final : public PourTool {
    PLATFORM_OPERATIONS(capmover, PLATFORM_OP(capmover, nailpolish2activator))

public:
    capmover();

    /// The brush of the golden nail polish.
    platform::Ref<platform::GameObject> nailpolish2cap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return nailpolish2cap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine nailpolish2activator();
};

} // namespace slime
