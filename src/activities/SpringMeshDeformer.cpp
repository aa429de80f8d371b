#include "activities/SpringMeshDeformer.h"

namespace slime {

void SpringMeshDeformer::AddDeformingForce(platform::Vector3, float) {}
void SpringMeshDeformer::AddForceToVertex(int, platform::Vector3, float) {}
void SpringMeshDeformer::UpdateVertex(int) {}
bool SpringMeshDeformer::isPressed() const {
    return false;
}
void SpringMeshDeformer::start() {}
void SpringMeshDeformer::update() {}

} // namespace slime
