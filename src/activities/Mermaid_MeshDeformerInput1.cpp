#include "activities/Mermaid_MeshDeformerInput1.h"

namespace slime {

void Mermaid_MeshDeformerInput1::awake() {}
void Mermaid_MeshDeformerInput1::update() {}

} // namespace slime
