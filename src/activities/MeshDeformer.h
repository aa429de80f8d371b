#pragma once

// A vertex-spring deformer (SpringMeshDeformer.h tells how it works), the kind that
// MeshDeformerInput drives.

#include "activities/SpringMeshDeformer.h"

namespace slime {

class MeshDeformer final : public SpringMeshDeformer {};

} // namespace slime
