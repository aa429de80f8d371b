/*
 * Box geometry for ray tests, bounds and the Bullet shape, all derived from the same half extents.
 * Setters store the new value before calling shapeChanged(), so anything it triggers sees the new
 * state. Ray tests move the ray into the box's space, while the Bullet shape has the scale
 * multiplied into its size.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ShapeBuild.h"
#include "platform/physics/detail/ShapeMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider::setCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
    size_ = size;
    shapeChanged();
}

Vector3 BoxCollider::halfSize() const {
    return {std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
}

bool BoxCollider::intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const {
    detail::LocalRay local;
    Vector3 normal;
    if (!detail::toShapeSpace(ray, pose, center_, local) ||
        !detail::rayBox(local, halfSize(), maxDistance, hit.distance, normal)) {
        return false;
    }
    // Evaluated on the world ray, so hit.distance must be a world distance, not one in the box's
    // scaled space.
    hit.point = ray.getPoint(hit.distance);
    hit.normal = detail::normalToWorld(normal, pose);
    hit.triangleIndex = -1;
    return true;
}

Bounds BoxCollider::shapeBounds(const ColliderPose& pose) const {
    return detail::orientedBoxBounds(pose, center_, halfSize());
}

detail::ShapeBuild BoxCollider::buildShape(Vector3 scale) const {
    const Vector3 h = halfSize();
    // The floor keeps a flat box from having zero thickness: size (2, 0, 1) at scale (3, 1, 1)
    // gives half extents (3, 0.00001, 0.5).
    const btVector3 half(std::max(h.x * std::fabs(scale.x), 1e-5f), std::max(h.y * std::fabs(scale.y), 1e-5f),
                         std::max(h.z * std::fabs(scale.z), 1e-5f));
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet keeps the margin inside the box; a default margin wider than a small piece would turn it inside out.
    box->setMargin(std::min(box->getMargin(), 0.2f * half[half.minAxis()]));
    return {std::move(box), nullptr};
}

} // namespace platform
