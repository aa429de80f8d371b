#pragma once

// Inside the physics world. Every enabled collider has a proxy slot and every enabled rigid body a
// body slot; components keep only their slot number and the world's serial. A collider proxy is either
// standalone (its own static or trigger collision object) or a member of a body (its shape inside the
// body's). Bullet objects carry their slot in the user index and the slot kind in the second user
// index; nothing of the game is stored in Bullet.
//
// A slot also keeps its component's pointer (and the transform it follows) for the time between
// attach and detach. That is safe for the same reason the engine's own hook lists are: every enabled
// component gets onDisable before it is deleted, and onDisable detaches it. What leaves the world
// (ray hits, trigger contacts) carries ids instead, and debug builds check every pointer against its id.
// Checking hundreds of objects before each query is then a walk over dense records and the transforms
// themselves, with no lookups; property changes of a collider are pushed (marked dirty), not polled.
//
// Collision filter groups: static shapes never pair with static or kinematic ones, kinematic bodies
// pair only with dynamic ones, triggers pair with nothing (their overlaps are found by contact tests
// after the step), so the simulation does no work for shapes that cannot react.
//
// Contacts and islands. Box-versus-mesh pairs get their contacts from BoxMeshCollision (registered on
// the dispatcher for both orders), which gives a box resting on many small triangles one steady set of
// points; every other pair, and every contact test, is Bullet's own. The Bullet world is a DynamicsWorld:
// its islands join bodies that touch, not bodies whose boxes overlap, so bodies near a moving one still
// fall asleep, and all awake islands are solved in one batch.

#include "platform/math/Vector3.h"
#include "platform/physics/ColliderPose.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/BoxMeshCollision.h"
#include "platform/physics/detail/ShapeBuild.h"
#include "platform/physics/detail/TransformChanges.h"
#include "platform/physics/detail/TriggerContacts.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Collider;
class Rigidbody;
class Scene;
} // namespace platform

namespace platform::detail {

enum ProxyKind : int { kColliderProxy = 0, kBodyProxy = 1 };

struct ColliderProxy {
    ObjectId collider;             ///< generation 0 marks a free slot
    Collider* component = nullptr; ///< valid from attach to detach
    int body = -1;                 ///< body slot when a member of a rigid body
    bool trigger = false;
    bool dirty = false; ///< queued for a rebuild at the next sync
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    ColliderPose pose; ///< the object's pose at the last sync (the body's object for members)
    ShapeBuild shape;
    std::unique_ptr<btCollisionObject> object; ///< standalone proxies only

    bool live() const { return collider.generation != 0; }
};

struct BodyProxy {
    ObjectId rigidbody; ///< generation 0 marks a free slot
    Rigidbody* component = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> ownShape; ///< compound or empty shape; null when using one member's
    std::vector<int> members;
    Vector3 center; ///< the single member's centre (object space, unscaled); zero otherwise
    Vector3 builtScale{1.0f, 1.0f, 1.0f};
    ColliderPose pose;

    bool live() const { return rigidbody.generation != 0; }
};

class WorldState {
public:
    explicit WorldState(std::uint32_t serial);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    /// The state of PhysicsWorld::current(); nullptr when there is none.
    static WorldState* current();
    static void setCurrent(WorldState* state);

    void attach(Collider& collider);
    /// Removes the collider's shape now and delivers the exits of its trigger contacts at once.
    void detach(Collider& collider);
    /// The collider's shape or kind changed: rebuilt at the next sync.
    void colliderChanged(const Collider& collider);
    void attach(Rigidbody& rigidbody);
    void detach(Rigidbody& rigidbody);
    /// The Bullet body of an attached rigid body; nullptr otherwise.
    btRigidBody* bodyOf(const Rigidbody& rigidbody) const;
    /// Re-applies mass, gravity, kinematic and damping settings.
    void applySettings(Rigidbody& rigidbody);

    Vector3 gravity() const { return gravity_; }
    void setGravity(Vector3 gravity);
    /// Passes of the contact solver per step; values below 1 log one line and are ignored.
    int solverIterations() const;
    void setSolverIterations(int iterations);

    /// Brings every proxy up to date with its component and its object's transform.
    void sync();
    /// Syncs, advances the simulation by dt and moves the objects of the dynamic bodies.
    void step(float dt);
    /// Finds the trigger overlaps now and returns the enters and exits since the last call.
    std::vector<TriggerEvent> findTriggerChanges();
    /// Calls onTriggerEnter / onTriggerExit for the events, skipping those that no longer hold.
    void deliver(const std::vector<TriggerEvent>& events);
    /// Forgets the trigger contacts that involve the scene's objects, without calls.
    void forgetContacts(const Scene& scene);

    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);

    int colliderCount() const { return colliderCount_; }
    int bodyCount() const { return bodyCount_; }

private:
    struct RayQuery;
    struct RayCollector;
    struct TriggerProbe;

    bool owns(const Collider& collider) const;
    bool owns(const Rigidbody& rigidbody) const;
    int allocateCollider();
    int allocateBody();
    /// The body slot the collider belongs in, or -1 for a standalone shape.
    int bodySlotFor(const Collider& collider);
    void buildStandalone(int slot);
    void removeStandalone(int slot);
    void moveStandalone(int slot);
    /// Puts the collider where it belongs (its body or standalone) after its kind may have changed.
    void reassign(int slot);
    void rebuildBody(int slot);
    void moveBody(int slot);
    void addBodyToWorld(BodyProxy& proxy, const Rigidbody& rigidbody);
    void configureBody(BodyProxy& proxy, const Rigidbody& rigidbody);
    void writeBackBodies();
    void wakeBodiesIn(const btVector3& min, const btVector3& max);
    /// The collider proxy slot a contact on this collision object and shape belongs to, or -1.
    int colliderSlotOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) const;
    void checkPointers() const;
    void notify(const TriggerEvent& event);
    float searchLength(const Ray& ray, float maxDistance) const;
    void runRay(RayQuery& query);
    void testRay(int slot, RayQuery& query) const;

    std::uint32_t serial_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};

    BoxMeshCollision::CreateFunc boxMesh_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<ColliderProxy> colliders_;
    std::vector<TransformChanges::Watch> colliderWatches_; ///< by collider slot; standalone proxies only
    std::vector<int> freeColliders_;
    std::vector<int> dirty_;
    std::vector<BodyProxy> bodies_;
    std::vector<TransformChanges::Watch> bodyWatches_; ///< by body slot
    std::vector<int> freeBodies_;
    int colliderCount_ = 0;
    int bodyCount_ = 0;
    int triggerCount_ = 0;
    TransformChanges changes_;
    TriggerContacts contacts_;
};

} // namespace platform::detail
