#pragma once

// The crushing needle of the rainbow and butterfly workshops: the needle of `needlecontroller`, but it
// hovers at (0.35, 0.08, -0.986) from the point under the finger; its rest place is the same.

#include "workshop/props/needlecontroller.h"

namespace slime {

class Mermaid_needleController final : public needlecontroller {
public:
    /// From the point under the finger to the needle.
    static constexpr platform::Vector3 kHover{0.35f, 0.08f, -0.986f};

    Mermaid_needleController() : needlecontroller(kHover) {}
};

} // namespace slime
