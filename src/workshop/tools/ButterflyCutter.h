#pragma once

// The butterfly workshop's lipstick knife: the knife of `cutter` with this workshop's places for the knife
// after a cut and for each lipstick's next slice; the third cut of a lipstick tells `Butterflysceneconrtoller`.

#include "workshop/tools/cutter.h"

namespace slime {

class ButterflyCutter final : public cutter {
public:
    ButterflyCutter();
};

} // namespace slime
