#pragma once

// Scene 3, the rainbow makeup-slime workshop. The 3D world comes from buildMermaidWorkshopLayout
// (workshop/MermaidWorkshopLayout.h); this builder adds the screens (the back bar, the activity panel and
// the in-scene loading panel with MermaidInGameLoader; no ad countdown panel: this workshop gives no
// reward at item ends), the controller `Mermaidscenecontroller1` on the main camera with every field
// filled, the rainbow tools on their tool objects (disabled), `Mermaidcutter1` on the knife's blade, and
// finally fits the items to the rainbow's selection numbers. No loading screen at its door.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 3.
void buildRainbowWorkshop(platform::Scene& scene);

} // namespace slime
