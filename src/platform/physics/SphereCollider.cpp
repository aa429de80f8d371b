/*
 * Gives a sphere collider its ray test, bounds and Bullet shape, with the same world radius behind
 * all three so that queries and simulation agree on its size.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/detail/ShapeBuild.h"
#include "platform/physics/detail/ShapeMath.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::setCenter(Vector3 center) {
    center_ = center;
    shapeChanged();
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

// Signs are dropped, so mirrored objects work: radius 0.5 under scale (1, -3, 2) gives 0.5 * 3 =
// 1.5.
float SphereCollider::worldRadius(Vector3 scale) const {
    return std::fabs(radius_) * detail::maxAbs(scale);
}

bool SphereCollider::intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const {
    const Vector3 c = pose.placePoint(center_);
    const float r = worldRadius(pose.scale);
    if (r <= 0.0f || !detail::raySphere(ray, c, r, maxDistance, hit.distance)) {
        return false;
    }
    hit.point = ray.getPoint(hit.distance);
    hit.normal = (hit.point - c).normalized();
    hit.triangleIndex = -1;
    return true;
}

Bounds SphereCollider::shapeBounds(const ColliderPose& pose) const {
    const float r = worldRadius(pose.scale);
    return {pose.placePoint(center_), Vector3{r, r, r}};
}

detail::ShapeBuild SphereCollider::buildShape(Vector3 scale) const {
    // A zero radius or scale still gets a tiny positive shape here, while intersectShape reports
    // no hit for it.
    return {std::make_unique<btSphereShape>(std::max(worldRadius(scale), 1e-5f)), nullptr};
}

} // namespace platform
