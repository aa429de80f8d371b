#pragma once

// The spray bottle's pour: the bottle itself follows the finger over anything (only a touch of the
// slime starts the 5 s pour) and glides back to its stand in 1 s when the finger lifts; the item end is
// `test.spraybottlerecaller`.
// The shared behaviour is PourTool's; this class is its values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class bottlemover final : public PourTool {
    PLATFORM_OPERATIONS(bottlemover, PLATFORM_OP(bottlemover, bottleactivator))

public:
    bottlemover();

    /// The spray bottle, which follows the finger.
    platform::Ref<platform::GameObject> spraybottle;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return spraybottle; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine bottleactivator();
};

} // namespace slime
