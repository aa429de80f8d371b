#pragma once

// The rainbow workshop's lipstick knife: the knife of `cutter` with this workshop's places for the knife
// after a cut and for each lipstick's next slice; the third cut of a lipstick tells `Mermaidscenecontroller1`.

#include "workshop/tools/cutter.h"

namespace slime {

class Mermaidcutter1 final : public cutter {
public:
    Mermaidcutter1();
};

} // namespace slime
