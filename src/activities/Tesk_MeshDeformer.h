#pragma once

// A vertex-spring deformer (SpringMeshDeformer.h tells how it works), the kind that
// Tesk_MeshDeformerInput drives.

#include "activities/SpringMeshDeformer.h"

namespace slime {

class Tesk_MeshDeformer final : public SpringMeshDeformer {};

} // namespace slime
