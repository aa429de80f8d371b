#pragma once

// Every 3D object of the rainbow workshop (scene 3): the unicorn workshop's table, items, shelves,
// needle and knife (UnicornWorkshopLayout.h tells how they are placed) dressed in sea blues and teals,
// with shells and pearls on the table and a mermaid's tail where the unicorns peek. The workshop has
// seventeen items: the third face wash and the unicorn box are left out (hidden, not in Models). Its
// lipsticks have a cap and an inner stick, the heart box holds at least 27 gems, the needle follows with
// Mermaid_needleController and plays "MERMAIN NEEDLE ANIM" / "MERMAIN NEEDLE ANIM0", and the finished
// slime is the rainbow one. The camera starts at the workshop's overview pose.
//
// The scene builder fills the controller's fields from the result, adds the tools, then calls
// fitVariantItems (VariantWorkshopFit.h) so the items' own numbers bring them into view.

#include "workshop/UnicornWorkshopLayout.h"

namespace slime {

/// The objects of scene 3 that the controller, the tools and the props refer to, by their field names.
struct MermaidWorkshopLayout : UnicornWorkshopLayout {
    /// Each lipstick's cap and inner stick.
    Object LIPSTICK1CAP = nullptr, lipstickinnerl = nullptr, LIPSTICK2CAP = nullptr, lipstickinner2 = nullptr;
};

/// Builds every 3D object of scene 3 into `scene` and returns them.
MermaidWorkshopLayout buildMermaidWorkshopLayout(platform::Scene& scene);

} // namespace slime
