#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldState.h"

namespace platform::detail {
namespace {

// A follower's check is mostly a wait for its transform, somewhere on the heap; asking for the
// transforms a few followers ahead lets those waits overlap.
void prefetchAhead(const std::vector<TransformChanges::Watch>& watches, size_t slot) {
    constexpr size_t kAhead = 8;
    if (slot + kAhead < watches.size() && watches[slot + kAhead].transform != nullptr) {
        const char* bytes = reinterpret_cast<const char*>(watches[slot + kAhead].transform);
        __builtin_prefetch(bytes + sizeof(Component));
        __builtin_prefetch(bytes + sizeof(Transform) - 1);
    }
}

} // namespace

void WorldState::sync() {
    checkPointers();
    if (!dirty_.empty()) {
        const std::vector<int> changed = std::exchange(dirty_, {});
        for (int slot : changed) {
            ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
            if (p.live() && p.dirty) {
                p.dirty = false;
                reassign(slot);
            }
        }
    }
    changes_.beginPass();
    for (size_t slot = 0; slot < colliderWatches_.size(); ++slot) {
        prefetchAhead(colliderWatches_, slot);
        TransformChanges::Watch& watch = colliderWatches_[slot];
        if (watch.transform != nullptr && changes_.moved(watch)) {
            moveStandalone(static_cast<int>(slot));
        }
    }
    for (size_t slot = 0; slot < bodyWatches_.size(); ++slot) {
        prefetchAhead(bodyWatches_, slot);
        TransformChanges::Watch& watch = bodyWatches_[slot];
        if (watch.transform != nullptr && changes_.moved(watch)) {
            moveBody(static_cast<int>(slot));
        }
    }
}

void WorldState::moveStandalone(int slot) {
    ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
    const ColliderPose pose = ColliderPose::of(p.component->transform());
    if (pose.scale != p.builtScale) {
        removeStandalone(slot);
        buildStandalone(slot);
        return;
    }
    btVector3 oldLo, oldHi;
    p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), oldLo, oldHi);
    p.pose = pose;
    p.object->setWorldTransform(btTransform(toBt(pose.rotation), toBt(pose.placePoint(p.component->shapeCenter()))));
    world_->updateSingleAabb(p.object.get());
    if (!p.trigger && bodyCount_ > 0) {
        btVector3 lo, hi;
        p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), lo, hi);
        lo.setMin(oldLo);
        hi.setMax(oldHi);
        wakeBodiesIn(lo, hi);
    }
}

void WorldState::moveBody(int slot) {
    BodyProxy& b = bodies_[static_cast<size_t>(slot)];
    const ColliderPose pose = ColliderPose::of(b.component->transform());
    if (pose.scale != b.builtScale || b.body == nullptr) {
        rebuildBody(slot);
        return;
    }
    b.pose = pose;
    const btTransform placed(toBt(pose.rotation), toBt(pose.placePoint(b.center)));
    b.body->setWorldTransform(placed);
    if (!b.component->def_.isKinematic) {
        // A teleport: no sweep from the old pose (a kinematic body keeps it, as its velocity comes from it).
        b.body->setInterpolationWorldTransform(placed);
        b.body->activate(true);
    }
    world_->updateSingleAabb(b.body.get());
    for (int m : b.members) {
        colliders_[static_cast<size_t>(m)].pose = pose;
    }
}

void WorldState::step(float dt) {
    sync();
    // One internal step of exactly dt: the engine already runs fixed steps, and Bullet's own
    // accumulator would add interpolation the game never sees.
    world_->stepSimulation(dt, 0);
    writeBackBodies();
}

void WorldState::writeBackBodies() {
    for (size_t slot = 0; slot < bodies_.size(); ++slot) {
        BodyProxy& b = bodies_[slot];
        if (!b.live() || b.body == nullptr || b.body->isStaticOrKinematicObject() || !b.body->isActive()) {
            continue;
        }
        // The step leaves the broadphase boxes where the bodies started; queries before the next step need them here.
        world_->updateSingleAabb(b.body.get());
        const btTransform& placed = b.body->getWorldTransform();
        const Quaternion rotation = fromBt(placed.getRotation());
        const Vector3 position = fromBt(placed.getOrigin()) - rotation * Vector3::scale(b.pose.scale, b.center);
        Transform& t = b.component->transform();
        t.setPosition(position);
        t.setRotation(rotation);
        TransformChanges::settle(bodyWatches_[slot]);
        b.pose.position = position;
        b.pose.rotation = rotation;
        for (int m : b.members) {
            colliders_[static_cast<size_t>(m)].pose = b.pose;
        }
    }
}

} // namespace platform::detail
