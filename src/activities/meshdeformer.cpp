/*
 * Feeds pushes and frame time to body_, which holds the positions and velocities. Pushes run setUp
 * too, so they need not wait for start. update drifts before it writes, so the mesh shows this
 * frame's positions.
 */
#include "activities/meshdeformer.h"

#include "activities/detail/DeformerParts.h"
#include "platform/core/Time.h"

namespace slime {

bool meshdeformer::setUp() {
    return detail::setUpSoftBody(*this, "meshdeformer", deformingMesh, body_, setUpWarned_);
}

void meshdeformer::start() {
    setUp();
}

void meshdeformer::update() {
    if (!setUp()) {
        return;
    }
    body_.drift(platform::Time::deltaTime());
    body_.write(*deformingMesh);
}

void meshdeformer::AddDeformingForce(platform::Vector3 point, float force) {
    if (!setUp()) {
        return;
    }
    body_.push(point, force, platform::Time::deltaTime(), 1.0f);
}

} // namespace slime
