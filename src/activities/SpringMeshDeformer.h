#pragma once

// Soft slime under the finger. A vertex-spring deformer sits on a slime object that has a mesh filter
// and a collider; an input component on the main camera turns the pointer into pushes on whichever
// deformer is under it (MeshDeformerInput and its copies). A push only gives the vertices velocity,
// pointing away from the pushed point and falling off with the square of the distance; every frame
// the deformer pulls each vertex back toward its rest position with a damped spring, moves it, and
// writes the mesh. So a held press dents the slime until the spring balances the push, and the dent
// wobbles back when the finger lifts.
//
// The game has three such deformers (MeshDeformer, Tesk_MeshDeformer, Mermaid_MeshDeformer) that
// behave alike and are told apart by the input components: each input drives only its own kind. This
// class is their shared shape; the three derive from it and add nothing.
//
// Lifecycle: on its first frame the deformer takes the filter's per-object mesh (never the shared
// asset) and copies its vertices; from then on it allocates nothing. Switched off, it gets no frames,
// so a dent stays frozen as it is and resumes springing back when switched on. Positions reach the GPU
// through the mesh's dirty ranges; normals are recomputed after each step.
//
// The object's local scale x is the deformer's uniform scale; a zero x scale would divide by zero, so
// such a frame does nothing and logs one line (once, until the scale is usable again).

#include "activities/detail/SoftBody.h"
#include "platform/core/Component.h"
#include "platform/render/MeshFilter.h"

#include <cstdint>

namespace slime {

class SpringMeshDeformer : public platform::Component {
public:
    /// The object's own mesh instance, set on the first frame; null before.
    platform::MeshPtr deformingMesh;
    /// Pull of each vertex back to its rest position, per unit of displacement.
    float springForce = 20.0f;
    /// Fraction of velocity removed per second.
    float damping = 5.0f;
    /// The object's local scale x, re-read every frame.
    float uniformScale = 1.0f;

    /// Pushes every vertex away from the world point; the near ones hardest. Velocities only: the
    /// vertices move in the next step. Before the first frame it sets the deformer up first.
    void AddDeformingForce(platform::Vector3 point, float force);
    /// The push for vertex i alone, point in local space.
    void AddForceToVertex(int i, platform::Vector3 point, float force);
    /// The spring step for vertex i alone.
    void UpdateVertex(int i);

    /// Vertices taken from the mesh (0 before the first frame).
    int vertexCount() const { return body_.vertexCount(); }
    /// Rest position of vertex i, local space.
    platform::Vector3 originalVertex(int i) const { return body_.original(i); }
    /// Current position of vertex i, local space.
    platform::Vector3 displacedVertex(int i) const { return body_.displaced(i); }
    /// Velocity of vertex i, local units per second.
    platform::Vector3 vertexVelocity(int i) const { return body_.velocity(i); }

    /// How deep the slime is pressed in: the deepest inward displacement along the rest normals after
    /// the last step, in local units times the scale; 0 at rest.
    float dentDepth() const { return body_.dentDepth(); }
    /// True when a push reached the deformer in this frame or the one before (a finger is on it).
    bool isPressed() const;

protected:
    void start() override;
    void update() override;

private:
    bool setUp();
    bool scaleUsable();
    bool validVertex(int i) const;

    detail::SoftBody body_;
    std::uint64_t pushFrame_ = 0;
    bool pushed_ = false;
    bool scaleWarned_ = false;
    bool setUpWarned_ = false;
};

} // namespace slime
