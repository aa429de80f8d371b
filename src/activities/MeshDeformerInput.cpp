#include "activities/MeshDeformerInput.h"

namespace slime {

void MeshDeformerInput::update() {}

} // namespace slime
