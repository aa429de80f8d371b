/*
 * Answers bounds and single-collider ray casts through the subclass's virtual methods, with a pose
 * read afresh from the transform, so neither needs a world or an enabled collider. Setting changes
 * and enabling go the other way, to the current WorldState, and reach nothing while there is none.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldState.h"

namespace platform {

ColliderPose ColliderPose::of(const Transform& transform) {
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

Collider::~Collider() = default;

Bounds Collider::bounds() const {
    return shapeBounds(ColliderPose::of(transform()));
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().getComponent<Rigidbody>();
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    ShapeHit shapeHit;
    // Written as a negated >= so that a NaN distance is refused as well as a negative one; 0 is
    // allowed.
    if (!(maxDistance >= 0.0f) || !intersectShape(ray, ColliderPose::of(transform()), maxDistance, shapeHit)) {
        return false;
    }
    hit = {const_cast<Collider*>(this), shapeHit.point, shapeHit.normal, shapeHit.distance, shapeHit.triangleIndex};
    return true;
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ != trigger) {
        isTrigger_ = trigger;
        shapeChanged();
    }
}

void Collider::shapeChanged() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->colliderChanged(*this);
    }
}

void Collider::onEnable() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->attach(*this);
    }
}

void Collider::onDisable() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->detach(*this);
    }
    // Cleared even when there is no world, so no old slot number outlives the enabled period.
    proxy_ = -1;
}

} // namespace platform
