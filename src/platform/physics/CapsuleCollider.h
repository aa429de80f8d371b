#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// The axis a capsule's height runs along, in its object's space.
enum class CapsuleDirection { X, Y, Z };

/// A capsule: a cylinder of `radius` with half-sphere ends, `height` long end to end along `direction`
/// (object space), centred at `center`. Under scale its radius takes the larger of the two cross-axis
/// scale components and its height the axis one; it is never shorter than a sphere of its radius.
class CapsuleCollider final : public Collider {
public:
    /// Centre in the object's space; (0, 0, 0) by default.
    Vector3 center() const { return center_; }
    void setCenter(Vector3 center);
    /// Radius before scale; 0.5 by default.
    float radius() const { return radius_; }
    void setRadius(float radius);
    /// Length end to end before scale; 2 by default.
    float height() const { return height_; }
    void setHeight(float height);
    /// The axis the height runs along; Y by default.
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    Vector3 shapeCenter() const override { return center_; }
    bool intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const override;
    Bounds shapeBounds(const ColliderPose& pose) const override;
    detail::ShapeBuild buildShape(Vector3 scale) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment; ///< half the length of the segment between the end-sphere centres
    };
    Scaled scaled(Vector3 scale) const;
    Vector3 axis() const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

} // namespace platform
