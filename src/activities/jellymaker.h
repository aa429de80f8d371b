#pragma once

// Jelly wobble: the mesh's vertices lag behind the object's own motion and catch up with damped
// springs, more at the top of the object than at its bottom, so the object sways from its base when
// it is moved, turned or scaled. Each vertex is a jellyVertex simulated in world space every physics
// step (not scaled by time); the mesh shown is a copy of the filter's shared mesh, put into the filter
// on the first frame. Normals are left as they are.
//
// The blend of simulated and rest position depends on the height within the renderer's world bounds,
// which would divide by zero for a flat object: such a step does nothing and logs one line (once,
// until the object has height again).

#include "activities/jellyVertex.h"
#include "platform/core/Component.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <vector>

namespace slime {

class jellymaker final : public platform::Component {
public:
    /// How strongly the simulated positions replace the rest shape at the top of the object.
    float Intensity = 1.0f;
    /// Mass of each simulated vertex.
    float Mass = 1.0f;
    /// Spring constant toward the rest position.
    float stiffness = 1.0f;
    /// Velocity kept per physics step (0.7 keeps 70 percent).
    float damping = 0.7f;
    /// The filter's shared mesh at start: the rest shape.
    platform::MeshPtr OriginalMesh;
    /// The copy shown and deformed.
    platform::MeshPtr Meshclone;
    /// The object's renderer, for its world bounds.
    platform::Ref<platform::MeshRenderer> renderer;
    /// One record per mesh vertex, in vertex order.
    std::vector<jellyVertex> jv;
    /// Local vertex positions, refilled every physics step.
    std::vector<platform::Vector3> vertexArray;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    bool setUp();
    bool warnedFlat_ = false;
    bool warnedSetUp_ = false;
};

} // namespace slime
