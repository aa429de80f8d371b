#pragma once

// Every 3D object of the butterfly workshop (scene 4): the unicorn workshop's table, items, shelves,
// needle and knife (UnicornWorkshopLayout.h tells how they are placed) dressed in garden greens and
// yellows, with flowers on the table and butterflies where the unicorns peek, and a second slime
// `slime2` beside the first. The workshop has seventeen items: the mascara (whose rainbow tool would
// report to a controller this scene does not have) and the unicorn box are left out. Its lipsticks have
// a cap and an inner stick, the heart box holds at least 23 gems and the third makeup kit 80 cubes, the
// square box more than 20, the needle follows with Mermaid_needleController and plays
// "MERMAIN NEEDLE ANIM" / "MERMAIN NEEDLE ANIM0", and both finished slimes are butterfly slimes. The
// camera starts at the workshop's overview pose.

#include "workshop/UnicornWorkshopLayout.h"

namespace slime {

/// The objects of scene 4 that the controller, the tools and the props refer to, by their field names.
struct ButterflyWorkshopLayout : UnicornWorkshopLayout {
    /// Each lipstick's cap and inner stick.
    Object LIPSTICK1CAP = nullptr, lipstickinnerl = nullptr, LIPSTICK2CAP = nullptr, lipstickinner2 = nullptr;
    /// The second slime: a MeshRenderer, a mesh collider and a disabled MeshDeformer.
    Object slime2 = nullptr;
    /// The second slime's finished material.
    platform::MaterialPtr oncomplete2;
};

/// Builds every 3D object of scene 4 into `scene` and returns them.
ButterflyWorkshopLayout buildButterflyWorkshopLayout(platform::Scene& scene);

} // namespace slime
