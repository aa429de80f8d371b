#pragma once

// What the magnet does to the slime: while its object is shown and it hangs over the slime, every
// frame the jelly under it swells up toward its poles. The swell is a push on the slime's spring
// deformer outward from a point inside the slime under the magnet (at world height `liftHeight`, and
// no farther out from the centre than `innerRadius`), so the vertices above that point rise and spread into a soft hill
// that follows the magnet; taken away or switched off, the slime wobbles back flat. (A pull toward the poles themselves
// would draw the near vertices together into a pinched spike.) Beyond `reach` (world units, measured
// flat across the table from the slime's centre) it does nothing.

#include "activities/MeshDeformer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace slime {

class MagnetPull final : public platform::Component {
public:
    /// The slime's deformer.
    platform::Ref<MeshDeformer> deformer;
    /// World height of the point inside the slime the swell pushes out from.
    float liftHeight = 0.1f;
    /// Strength of the push.
    float force = 28.0f;
    /// The push point stays within this flat distance of the slime's centre.
    float innerRadius = 0.25f;
    /// Farthest flat distance from the slime's centre at which the magnet still lifts it.
    float reach = 0.55f;

protected:
    void update() override;

private:
    bool warned_ = false;
};

} // namespace slime
