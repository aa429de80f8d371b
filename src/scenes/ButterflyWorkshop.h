#pragma once

// Scene 4, the butterfly makeup-slime workshop. The 3D world comes from buildButterflyWorkshopLayout
// (workshop/ButterflyWorkshopLayout.h); this builder adds the screens (the back bar, the activity panel,
// the ad countdown panel "AdPAnel" and the in-scene loading panel, whose loader is the unicorn
// workshop's `ingameloader`: the butterfly workshop has none of its own), the controller
// `Butterflysceneconrtoller` on the main camera with every field filled (both slimes), the butterfly
// tools on their tool objects (disabled; the scene has no mascara item), `ButterflyCutter` on the
// knife's blade, and finally fits the items to the butterfly's selection numbers. No loading screen at
// its door.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 4.
void buildButterflyWorkshop(platform::Scene& scene);

} // namespace slime
