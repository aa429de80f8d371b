#include "activities/Tesk_MeshDeformerInput.h"

namespace slime {

void Tesk_MeshDeformerInput::awake() {}
void Tesk_MeshDeformerInput::update() {}

} // namespace slime
