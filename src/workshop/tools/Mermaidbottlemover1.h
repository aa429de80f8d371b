#pragma once

// The rainbow workshop's spray bottle (item "spraybottle"): the bottle itself follows the finger over anything (only a
// touch of the slime starts the 5 s pour) and glides back to its stand in 1 s when the finger lifts; at the end of its
// pour it calls `Mermaidscenecontroller1.spraybottlerecaller`. The shared behaviour is PourTool's; this class is its
// values (in the .cpp).

#include "workshop/tools/PourTool.h"

#include "platform/routine/Operations.h"

namespace slime {

class Mermaidbottlemover1 final : public PourTool {
    PLATFORM_OPERATIONS(Mermaidbottlemover1, PLATFORM_OP(Mermaidbottlemover1, bottleactivator))

public:
    Mermaidbottlemover1();

    /// The tool the finger moves.
    platform::Ref<platform::GameObject> spraybottle;

protected:
    platform::Ref<platform::GameObject>& toolObject() override { return spraybottle; }

private:
    /// The pour timer, started by the first touch of the slime.
    platform::Routine bottleactivator();
};

} // namespace slime
