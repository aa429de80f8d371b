#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A sphere at `center` (object space). It stays round under a non-uniform scale: its radius grows
/// with the largest scale component.
class SphereCollider final : public Collider {
public:
    /// Centre in the object's space; (0, 0, 0) by default.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    /// Radius before scale; 0.5 by default.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    Vector3 shapeCenter() const override { return center_; }
    bool intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const override;
    Bounds shapeBounds(const ColliderPose& pose) const override;
    detail::ShapeBuild buildShape(Vector3 scale) const override;

private:
    float worldRadius(Vector3 scale) const;

    Vector3 center_;
    float radius_ = 0.5f;
};

} // namespace platform
