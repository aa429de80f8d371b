#include "activities/MagnetPull.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace slime {

void MagnetPull::update() {
    MeshDeformer* slime = deformer.get();
    if (slime == nullptr) {
        if (!warned_) {
            platform::Log::error("MagnetPull on '" + gameObject().name() + "' has no slime deformer");
            warned_ = true;
        }
        return;
    }
    const platform::Vector3 magnet = transform().position();
    const platform::Vector3 centre = slime->transform().position();
    const float dx = magnet.x - centre.x;
    const float dz = magnet.z - centre.z;
    if (dx * dx + dz * dz > reach * reach) {
        return;
    }
    // From a point well inside the slime's outline, so a magnet near the edge lifts the top rather
    // than pushing the side wall out.
    const float flat = std::sqrt(dx * dx + dz * dz);
    const float inside = flat > innerRadius ? innerRadius / flat : 1.0f;
    slime->AddDeformingForce({centre.x + dx * inside, liftHeight, centre.z + dz * inside}, force);
}

} // namespace slime
