#include "activities/meshdeformer.h"

namespace slime {

void meshdeformer::AddDeformingForce(platform::Vector3, float) {}
void meshdeformer::start() {}
void meshdeformer::update() {}

} // namespace slime
