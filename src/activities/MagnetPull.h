#pragma once

// What the magnet does to the slime: while its object is shown, every frame it pulls the slime's
// vertices toward the magnet's poles (its object's position plus `poleOffset`), the near ones hardest,
// as a negative push on the slime's spring deformer. Held over the slime, the jelly rises toward the
// magnet in a soft peak that follows it; taken away or switched off, the slime wobbles back. Beyond
// `reach` (world units, measured flat across the table from the slime's centre) it pulls nothing.

#include "activities/MeshDeformer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace slime {

class MagnetPull final : public platform::Component {
public:
    /// The slime's deformer.
    platform::Ref<MeshDeformer> deformer;
    /// Where the poles are, relative to the magnet's position, world space.
    platform::Vector3 poleOffset;
    /// Strength of the pull (a push of -force on the deformer).
    float force = 40.0f;
    /// Farthest flat distance from the slime's centre at which the magnet still pulls.
    float reach = 0.6f;

protected:
    void update() override;

private:
    bool warned_ = false;
};

} // namespace slime
