#pragma once

// The simplest vertex deformer, which the scenes place with meshdeformerinput: a push gives the
// vertices velocity away from the pushed point (the point taken as is, no conversion into the object's
// space and no scale), and every frame each vertex moves on at its velocity. No spring pulls it back
// and nothing slows it, so a pushed vertex drifts until a later push changes its course.
//
// Set-up on the first frame, frozen while switched off, and the mesh writes are as SpringMeshDeformer's.

#include "activities/detail/SoftBody.h"
#include "platform/core/Component.h"
#include "platform/render/MeshFilter.h"

namespace slime {

class meshdeformer final : public platform::Component {
public:
    /// The object's own mesh instance, set on the first frame; null before.
    platform::MeshPtr deformingMesh;

    /// Pushes every vertex away from the point (used as given); velocities only.
    void AddDeformingForce(platform::Vector3 point, float force);

    /// Vertices taken from the mesh (0 before the first frame).
    int vertexCount() const { return body_.vertexCount(); }
    platform::Vector3 originalVertex(int i) const { return body_.original(i); }
    platform::Vector3 displacedVertex(int i) const { return body_.displaced(i); }
    platform::Vector3 vertexVelocity(int i) const { return body_.velocity(i); }

protected:
    void start() override;
    void update() override;

private:
    bool setUp();

    detail::SoftBody body_;
    bool setUpWarned_ = false;
};

} // namespace slime
