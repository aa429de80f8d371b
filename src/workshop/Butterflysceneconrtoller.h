#pragma once

// The butterfly workshop's controller. For now only its two statics, the butterfly slime handed on by the
// menu's fourth play button and by the workshop's end; the skinned slime of the activities reads the
// number. Both start empty (no material, 0), survive scene loads and are put back by the static-reset
// registry.

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace slime {

class Butterflysceneconrtoller : public platform::Component {
public:
    /// The butterfly slime's material; null until the menu's fourth play button or the workshop's end sets it.
    static platform::MaterialPtr scenematerial;
    /// 4 once the butterfly slime was chosen or finished; 0 at start.
    static int scenenumber;
};

} // namespace slime
