#pragma once

// The base of the four collider shapes (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider).
// A collider gives its object a shape in the physics world (PhysicsWorld::current()) while it is
// enabled on an active object: enabling, disabling, deactivating or destroying it adds or removes the
// shape at once, so the very next ray cast sees the change. The shape follows the object's world
// position, rotation and lossy scale; physics reads them before each fixed step and each query, and
// only rebuilds what changed. It takes the object's layer at query time.
//
// A non-trigger collider on an object with an enabled Rigidbody is part of that body and moves with it
// (mesh colliders only when convex); any other collider is static and follows its object. A trigger
// collider never blocks: it reports the colliders it overlaps through onTriggerEnter / onTriggerExit
// (see Physics.h).

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>

namespace platform {

class Rigidbody;

namespace detail {
struct ShapeBuild;
class WorldState;
} // namespace detail

/// One hit of a ray on a shape, in world space.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    int triangleIndex = -1;
};

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps and blocks nothing; ray casts skip it unless asked to include triggers.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    /// The world axis-aligned box around the shape, from the object's transform now (enabled or not).
    Bounds bounds() const;
    /// The Rigidbody on this collider's object, if any (whether or not this collider moves with it).
    Rigidbody* attachedRigidbody() const;
    /// Casts the ray against this collider alone, placed where its object is now, enabled or not.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    Collider() = default;

    void onEnable() override;
    void onDisable() override;

    /// Subclasses call this whenever a value that shapes the collider changes.
    void shapeChanged();

    /// The shape's offset from the object's origin in the object's space (before scale).
    virtual Vector3 shapeCenter() const { return {}; }
    /// The nearest hit of the ray on the shape placed at `pose`, within maxDistance.
    virtual bool intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const = 0;
    /// The world box around the shape placed at `pose`.
    virtual Bounds shapeBounds(const ColliderPose& pose) const = 0;
    /// A Bullet shape of the collider at this object scale, centred on its own origin.
    virtual detail::ShapeBuild buildShape(Vector3 scale) const = 0;
    /// False for shapes a moving body cannot carry (a mesh that is not convex).
    virtual bool canJoinRigidbody() const { return true; }

private:
    friend class detail::WorldState;

    bool isTrigger_ = false;
    int proxy_ = -1;                ///< slot in the world that holds this collider's shape
    std::uint32_t worldSerial_ = 0; ///< which world that slot belongs to
};

} // namespace platform
