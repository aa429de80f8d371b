/*
 * Capsule geometry, treated as a segment with a radius around it. Ray tests, bounds and the Bullet
 * shape all take their dimensions from scaled(), so a change to the scaling rule belongs there.
 * The first two place the segment in the world through the pose; the Bullet shape gets only the
 * scale.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/detail/ShapeBuild.h"
#include "platform/physics/detail/ShapeMath.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider::setCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    shapeChanged();
}

Vector3 CapsuleCollider::axis() const {
    switch (direction_) {
    case CapsuleDirection::X:
        return Vector3::right();
    case CapsuleDirection::Z:
        return Vector3::forward();
    case CapsuleDirection::Y:
        break;
    }
    return Vector3::up();
}

// Length follows the scale along the axis and radius the larger of the other two, so the
// cross-section stays round. Along Y with radius 0.5, height 2 and scale (1, 3, 2), the radius is
// 1 and the half segment 3 - 1 = 2.
CapsuleCollider::Scaled CapsuleCollider::scaled(Vector3 scale) const {
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = s.y;
    float across = std::max(s.x, s.z);
    if (direction_ == CapsuleDirection::X) {
        along = s.x;
        across = std::max(s.y, s.z);
    } else if (direction_ == CapsuleDirection::Z) {
        along = s.z;
        across = std::max(s.x, s.y);
    }
    const float radius = std::fabs(radius_) * across;
    // Height includes the caps, so a height below the diameter leaves a sphere with a zero half
    // segment.
    const float halfHeight = std::max(std::fabs(height_) * along * 0.5f, radius);
    return {radius, halfHeight - radius};
}

bool CapsuleCollider::intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const {
    const Scaled shape = scaled(pose.scale);
    if (shape.radius <= 0.0f) {
        return false;
    }
    const Vector3 c = pose.placePoint(center_);
    // The axis is only rotated, because halfSegment already contains the scale.
    const Vector3 offset = pose.rotation * axis() * shape.halfSegment;
    if (!detail::rayCapsule(ray, c - offset, c + offset, shape.radius, maxDistance, hit.distance, hit.normal)) {
        return false;
    }
    hit.point = ray.getPoint(hit.distance);
    hit.triangleIndex = -1;
    return true;
}

Bounds CapsuleCollider::shapeBounds(const ColliderPose& pose) const {
    const Scaled shape = scaled(pose.scale);
    const Vector3 c = pose.placePoint(center_);
    const Vector3 offset = pose.rotation * axis() * shape.halfSegment;
    // Half extents from c: offset (0, 2, 0) with radius 1 reaches (1, 3, 1).
    const Vector3 reach{std::fabs(offset.x) + shape.radius, std::fabs(offset.y) + shape.radius,
                        std::fabs(offset.z) + shape.radius};
    return {c, reach};
}

detail::ShapeBuild CapsuleCollider::buildShape(Vector3 scale) const {
    const Scaled shape = scaled(scale);
    const float radius = std::max(shape.radius, 1e-5f);
    // Bullet measures capsule height between the cap centres, so the radius is left out.
    const float segment = 2.0f * shape.halfSegment;
    switch (direction_) {
    case CapsuleDirection::X:
        return {std::make_unique<btCapsuleShapeX>(radius, segment), nullptr};
    case CapsuleDirection::Z:
        return {std::make_unique<btCapsuleShapeZ>(radius, segment), nullptr};
    case CapsuleDirection::Y:
        break;
    }
    return {std::make_unique<btCapsuleShape>(radius, segment), nullptr};
}

} // namespace platform
