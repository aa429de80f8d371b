#pragma once

// A vertex-spring deformer (SpringMeshDeformer.h tells how it works), the kind that
// Mermaid_MeshDeformerInput1 drives.

#include "activities/SpringMeshDeformer.h"

namespace slime {

class Mermaid_MeshDeformer final : public SpringMeshDeformer {};

} // namespace slime
