#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A box of `size` centred at `center`, both in the object's space (so scaled and turned with it).
class BoxCollider final : public Collider {
public:
    /// Centre in the object's space; (0, 0, 0) by default.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    /// Edge lengths in the object's space; (1, 1, 1) by default. Negative lengths count as positive.
    Vector3 size() const { return size_; }
    void setSize(Vector3 size);

protected:
    Vector3 shapeCenter() const override { return center_; }
    bool intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const override;
    Bounds shapeBounds(const ColliderPose& pose) const override;
    detail::ShapeBuild buildShape(Vector3 scale) const override;

private:
    Vector3 halfSize() const;

    Vector3 center_;
    Vector3 size_{1.0f, 1.0f, 1.0f};
};

} // namespace platform
