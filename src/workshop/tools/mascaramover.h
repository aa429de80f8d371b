#pragma once

// The mascara wand (item "mascara"): it follows the finger only over the slime, snaps back when the
// finger lifts, and 5 s after the first touch of the slime calls `test.mascararecaller`.
// The shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class mascaramover final : public PourTool {
    PLATFORM_OPERATIONS(mascaramover, PLATFORM_OP(mascaramover, mascaraactivator))

public:
    mascaramover();

    /// The mascara wand.
    platform::Ref<platform::GameObject> mascaracap;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return mascaracap; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine mascaraactivator();
};

} // namespace slime
