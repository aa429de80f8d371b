#include "activities/MagnetPull.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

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
    const platform::Vector3 pole = transform().position() + poleOffset;
    const platform::Vector3 centre = slime->transform().position();
    const float dx = pole.x - centre.x;
    const float dz = pole.z - centre.z;
    if (dx * dx + dz * dz > reach * reach) {
        return;
    }
    slime->AddDeformingForce(pole, -force);
}

} // namespace slime
