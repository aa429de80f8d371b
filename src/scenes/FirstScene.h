#pragma once

// Scene 0, the first scene: the object that holds the ads facade. The facade starts advertising when it
// awakes and, in this build, moves to the main menu after its switch delay.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 0 into `scene`: one object "AdsManager" with the facade and the build's ad settings.
void buildFirstScene(platform::Scene& scene);

} // namespace slime
