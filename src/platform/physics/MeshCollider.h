#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"

#include <memory>

namespace platform {

namespace detail {
class MeshShapeData;
}

/// A collider shaped like a mesh's triangles, in the object's space. It reads the mesh when the mesh is
/// given (or, if none was given, its object's MeshFilter mesh when it wakes): later edits to the mesh
/// do not reach it until the mesh is given again. Rays hit front faces only (corners clockwise as seen).
/// A convex one uses the mesh's convex hull instead, and only a convex one can move with a dynamic
/// Rigidbody; a non-convex one on a body's object stays a static shape that follows the object.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// The mesh last given; nullptr when none.
    const MeshPtr& sharedMesh() const { return mesh_; }
    /// Uses this mesh's vertices and triangles as they are now; nullptr leaves the collider without shape.
    void setSharedMesh(MeshPtr mesh);
    /// Collide as the convex hull of the vertices; false by default.
    bool convex() const { return convex_; }
    void setConvex(bool convex);

protected:
    void awake() override;

    bool intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const override;
    Bounds shapeBounds(const ColliderPose& pose) const override;
    detail::ShapeBuild buildShape(Vector3 scale) const override;
    bool canJoinRigidbody() const override { return convex_; }

private:
    MeshPtr mesh_;
    std::shared_ptr<detail::MeshShapeData> data_;
    bool convex_ = false;
};

} // namespace platform
