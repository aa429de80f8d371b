/*
 * Builds, replaces and removes the Bullet objects that stand for attached colliders and rigid
 * bodies. bodySlotFor decides whether a collider joins a body or stands alone, and attach, detach
 * and reassign move it between the two. A change to a body's members goes through rebuildBody,
 * which makes a new Bullet body and then runs configureBody and addBodyToWorld in that order;
 * applySettings repeats those two steps on the existing body. Proxy and watch vectors share slot
 * numbers, and freed slots are reused. Adding or removing a solid standalone shape also wakes the
 * bodies around it, since Bullet would let them sleep on.
 */
#include "platform/physics/detail/WorldState.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/ContactIslands.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace platform::detail {
namespace {

WorldState* gCurrent = nullptr;

// Bullet pairs two objects only if each one's mask accepts the other's group. The static mask
// alone would let kinematic bodies through; it is the kinematic mask that refuses static shapes.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kKinematicMask =
    btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kDynamicMask = btBroadphaseProxy::AllFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;

// As many as the engine we model runs by default; Bullet's own 10 buy stiffness small pieces do not need.
constexpr int kDefaultSolverIterations = 6;

// A Bullet transform holds no scale, so shapes are built at their scale and only the centre goes
// through the whole pose.
btTransform placement(const ColliderPose& pose, Vector3 center) {
    return btTransform(toBt(pose.rotation), toBt(pose.placePoint(center)));
}

} // namespace

WorldState::WorldState(std::uint32_t serial)
    : serial_(serial), configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(
          std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get())) {
    world_->setGravity(toBt(gravity_));
    world_->getSolverInfo().m_numIterations = kDefaultSolverIterations;
    // The dispatcher looks up its create function by the ordered pair of shape types, so both
    // orders are registered for scaled and plain meshes. It keeps only the pointer: boxMesh_ is
    // declared before the dispatcher and so outlives it.
    for (const int mesh : {SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE}) {
        dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, mesh, &boxMesh_);
        dispatcher_->registerCollisionCreateFunc(mesh, BOX_SHAPE_PROXYTYPE, &boxMesh_);
    }
    // Static shapes are moved by hand when their objects move (sync), so the step need not refresh
    // the boxes of hundreds of shapes that never move.
    world_->setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() {
    // Members declared after world_ are destroyed before it, so without these loops the world
    // would be torn down while still listing freed objects. Bodies are cleared before colliders
    // because a body points at shapes that the collider proxies own.
    for (BodyProxy& b : bodies_) {
        if (b.body != nullptr) {
            world_->removeRigidBody(b.body.get());
        }
    }
    for (ColliderProxy& p : colliders_) {
        if (p.object != nullptr) {
            world_->removeCollisionObject(p.object.get());
        }
    }
    bodies_.clear();
    colliders_.clear();
}

WorldState* WorldState::current() {
    return gCurrent;
}

void WorldState::setCurrent(WorldState* state) {
    gCurrent = state;
}

// The serial rules out a slot number left from another world, the range check must precede the
// indexing, and the pointer comparison rules out a slot that has since gone to another component.
bool WorldState::owns(const Collider& collider) const {
    return collider.worldSerial_ == serial_ && collider.proxy_ >= 0 &&
           collider.proxy_ < static_cast<int>(colliders_.size()) &&
           colliders_[static_cast<size_t>(collider.proxy_)].component == &collider;
}

bool WorldState::owns(const Rigidbody& rigidbody) const {
    return rigidbody.worldSerial_ == serial_ && rigidbody.proxy_ >= 0 &&
           rigidbody.proxy_ < static_cast<int>(bodies_.size()) &&
           bodies_[static_cast<size_t>(rigidbody.proxy_)].component == &rigidbody;
}

void WorldState::checkPointers() const {
#ifndef NDEBUG
    for (const ColliderProxy& p : colliders_) {
        assert(!p.live() || Object::resolve(p.collider) == p.component);
    }
    for (const BodyProxy& b : bodies_) {
        assert(!b.live() || Object::resolve(b.rigidbody) == b.component);
    }
#endif
}

// Takes the most recently freed slot, or grows both vectors together so that one number indexes
// proxy and watch. Growing may move the records, so take references to a proxy only after this
// call. Bullet objects sit on the heap and stay put.
int WorldState::allocateCollider() {
    ++colliderCount_;
    if (!freeColliders_.empty()) {
        const int slot = freeColliders_.back();
        freeColliders_.pop_back();
        return slot;
    }
    colliders_.emplace_back();
    colliderWatches_.emplace_back();
    return static_cast<int>(colliders_.size()) - 1;
}

int WorldState::allocateBody() {
    ++bodyCount_;
    if (!freeBodies_.empty()) {
        const int slot = freeBodies_.back();
        freeBodies_.pop_back();
        return slot;
    }
    bodies_.emplace_back();
    bodyWatches_.emplace_back();
    return static_cast<int>(bodies_.size()) - 1;
}

// Triggers stay out of bodies, and a rigid body that is not attached here counts as none. A
// collider that cannot join stays standalone; the message is logged only for a dynamic body.
int WorldState::bodySlotFor(const Collider& collider) {
    if (collider.isTrigger_) {
        return -1;
    }
    const Rigidbody* rigidbody = collider.gameObject().getComponent<Rigidbody>();
    if (rigidbody == nullptr || !owns(*rigidbody)) {
        return -1;
    }
    if (!collider.canJoinRigidbody()) {
        if (!rigidbody->isKinematic()) {
            Log::error("MeshCollider on '" + collider.gameObject().name() +
                       "' is not convex, so it cannot move with its dynamic rigid body; it stays a static shape");
        }
        return -1;
    }
    return rigidbody->proxy_;
}

void WorldState::attach(Collider& collider) {
    if (owns(collider)) {
        return;
    }
    const int slot = allocateCollider();
    ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
    p.collider = collider.id();
    p.component = &collider;
    p.trigger = collider.isTrigger_;
    p.body = -1;
    p.dirty = false;
    collider.proxy_ = slot;
    collider.worldSerial_ = serial_;
    const int body = bodySlotFor(collider);
    if (body >= 0) {
        // Set before the rebuild, because rebuildBody drops members whose proxy does not name this
        // body.
        p.body = body;
        bodies_[static_cast<size_t>(body)].members.push_back(slot);
        rebuildBody(body);
    } else {
        buildStandalone(slot);
    }
}

void WorldState::detach(Collider& collider) {
    if (!owns(collider)) {
        collider.proxy_ = -1;
        return;
    }
    const int slot = collider.proxy_;
    const int body = colliders_[static_cast<size_t>(slot)].body;
    if (body >= 0) {
        std::erase(bodies_[static_cast<size_t>(body)].members, slot);
        colliders_[static_cast<size_t>(slot)].body = -1;
        // The body still holds this collider's shape: rebuild it before the shape goes.
        rebuildBody(body);
    } else {
        removeStandalone(slot);
    }
    // The slot becomes free, and the counts and the component are updated, before the exits are
    // delivered, because their handlers run game code that may use this world again.
    colliders_[static_cast<size_t>(slot)] = ColliderProxy{};
    colliderWatches_[static_cast<size_t>(slot)] = {};
    freeColliders_.push_back(slot);
    --colliderCount_;
    collider.proxy_ = -1;
    // Exits go out at once, after the shape is gone, so a handler that casts a ray no longer hits it.
    deliver(contacts_.endContactsOf(collider.id()));
}

void WorldState::colliderChanged(const Collider& collider) {
    if (!owns(collider)) {
        return;
    }
    ColliderProxy& p = colliders_[static_cast<size_t>(collider.proxy_)];
    // The flag keeps a slot from being queued twice when several properties change before one
    // sync.
    if (!p.dirty) {
        p.dirty = true;
        dirty_.push_back(collider.proxy_);
    }
}

void WorldState::attach(Rigidbody& rigidbody) {
    if (owns(rigidbody)) {
        return;
    }
    const int slot = allocateBody();
    BodyProxy& b = bodies_[static_cast<size_t>(slot)];
    b.rigidbody = rigidbody.id();
    b.component = &rigidbody;
    bodyWatches_[static_cast<size_t>(slot)].transform = &rigidbody.transform();
    // Must be set before the loop: bodySlotFor asks owns(rigidbody), which would otherwise say no
    // and leave the colliders standalone.
    rigidbody.proxy_ = slot;
    rigidbody.worldSerial_ = serial_;
    for (Collider* c : rigidbody.gameObject().getComponents<Collider>()) {
        // Skips colliders that are not attached yet (their own attach will find this body), those
        // already in a body, and those that must stand alone, such as triggers. The rest move
        // over, and the body is built once at the end.
        if (!owns(*c) || colliders_[static_cast<size_t>(c->proxy_)].body >= 0 || bodySlotFor(*c) != slot) {
            continue;
        }
        removeStandalone(c->proxy_);
        colliders_[static_cast<size_t>(c->proxy_)].body = slot;
        b.members.push_back(c->proxy_);
    }
    rebuildBody(slot);
}

void WorldState::detach(Rigidbody& rigidbody) {
    if (!owns(rigidbody)) {
        rigidbody.proxy_ = -1;
        return;
    }
    const int slot = rigidbody.proxy_;
    BodyProxy& b = bodies_[static_cast<size_t>(slot)];
    if (b.body != nullptr) {
        if (!rigidbody.def_.isKinematic) {
            // Saved in the component because rebuildBody starts from these values when there is no
            // Bullet body yet, so a later attach resumes the motion.
            rigidbody.velocity_ = fromBt(b.body->getLinearVelocity());
            rigidbody.angularVelocity_ = fromBt(b.body->getAngularVelocity());
        }
        btVector3 lo, hi;
        b.body->getAabb(lo, hi);
        world_->removeRigidBody(b.body.get());
        wakeBodiesIn(lo, hi);
    }
    // Taken out first, since resetting the slot clears the list. The reset also frees the Bullet
    // body before buildStandalone replaces the member shapes it pointed to.
    const std::vector<int> members = std::move(b.members);
    b = BodyProxy{};
    bodyWatches_[static_cast<size_t>(slot)] = {};
    freeBodies_.push_back(slot);
    --bodyCount_;
    rigidbody.proxy_ = -1;
    for (int m : members) {
        ColliderProxy& p = colliders_[static_cast<size_t>(m)];
        if (p.live() && p.body == slot) {
            p.body = -1;
            buildStandalone(m);
        }
    }
}

btRigidBody* WorldState::bodyOf(const Rigidbody& rigidbody) const {
    return owns(rigidbody) ? bodies_[static_cast<size_t>(rigidbody.proxy_)].body.get() : nullptr;
}

// The slot must not have an object in the world when this is called: assigning the new one would
// free it while Bullet still lists it. Callers run removeStandalone first or come from a body,
// whose members have no object.
void WorldState::buildStandalone(int slot) {
    ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
    TransformChanges::Watch& watch = colliderWatches_[static_cast<size_t>(slot)];
    Collider& collider = *p.component;
    const Transform& t = collider.transform();
    p.body = -1;
    // The kind is recorded as built. After isTrigger_ changes, removeStandalone still goes by this
    // copy, so triggerCount_ goes down exactly when it went up.
    p.trigger = collider.isTrigger_;
    p.pose = ColliderPose::of(t);
    p.builtScale = p.pose.scale;
    watch.transform = &t;
    TransformChanges::settle(watch);
    p.shape = collider.buildShape(p.pose.scale);
    p.object = std::make_unique<btCollisionObject>();
    p.object->setCollisionShape(p.shape.shape.get());
    p.object->setWorldTransform(placement(p.pose, collider.shapeCenter()));
    p.object->setUserIndex(slot);
    p.object->setUserIndex2(kColliderProxy);
    p.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                (p.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    if (p.trigger) {
        // Mask 0 prevents pairs, but the trigger still has its box in the broadphase, where rays
        // find it.
        world_->addCollisionObject(p.object.get(), kTriggerGroup, 0);
        ++triggerCount_;
    } else {
        world_->addCollisionObject(p.object.get(), kStaticGroup, kStaticMask);
        btVector3 lo, hi;
        p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), lo, hi);
        wakeBodiesIn(lo, hi);
    }
    // Asleep, so the step skips refreshing its box; static shapes still collide with awake bodies.
    p.object->forceActivationState(ISLAND_SLEEPING);
}

void WorldState::removeStandalone(int slot) {
    ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
    colliderWatches_[static_cast<size_t>(slot)].transform = nullptr;
    if (p.object != nullptr) {
        btVector3 lo, hi;
        // The box is read while the object still exists; the waking itself waits until the shape
        // has left the world.
        p.object->getCollisionShape()->getAabb(p.object->getWorldTransform(), lo, hi);
        world_->removeCollisionObject(p.object.get());
        if (p.trigger) {
            --triggerCount_;
        } else {
            // Bodies resting on the shape would otherwise sleep on in the air.
            wakeBodiesIn(lo, hi);
        }
        p.object.reset();
    }
    // Released after the object, which points at it.
    p.shape = {};
}

// Handles a changed shape as well as a changed kind. For example, a member of body 3 that becomes
// a trigger gets wanted -1: body 3 is rebuilt without it, then the slot is built as a standalone
// trigger. With no body before or after, the standalone object is simply made anew.
void WorldState::reassign(int slot) {
    Collider& collider = *colliders_[static_cast<size_t>(slot)].component;
    const int old = colliders_[static_cast<size_t>(slot)].body;
    const int wanted = bodySlotFor(collider);
    if (old >= 0 && old == wanted) {
        rebuildBody(old);
        return;
    }
    if (old >= 0) {
        std::erase(bodies_[static_cast<size_t>(old)].members, slot);
        colliders_[static_cast<size_t>(slot)].body = -1;
        rebuildBody(old);
    } else {
        removeStandalone(slot);
    }
    if (wanted >= 0) {
        ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
        p.body = wanted;
        p.trigger = false;
        bodies_[static_cast<size_t>(wanted)].members.push_back(slot);
        rebuildBody(wanted);
    } else {
        buildStandalone(slot);
    }
}

// Replaces the Bullet body rather than editing it, since shape, centre and inertia all depend on
// the members. The old body leaves the world before its own shape and the member shapes are
// replaced, because it still points at them.
void WorldState::rebuildBody(int slot) {
    BodyProxy& b = bodies_[static_cast<size_t>(slot)];
    Rigidbody& rigidbody = *b.component;
    btVector3 linear = toBt(rigidbody.velocity_);
    btVector3 angular = toBt(rigidbody.angularVelocity_);
    btVector3 force(0.0f, 0.0f, 0.0f);
    btVector3 torque(0.0f, 0.0f, 0.0f);
    if (b.body != nullptr) {
        // The new body carries on the old one's motion and the forces waiting for the next step.
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
        force = b.body->getTotalForce();
        torque = b.body->getTotalTorque();
        world_->removeRigidBody(b.body.get());
        b.body.reset();
    }
    b.ownShape.reset();

    const Transform& t = rigidbody.transform();
    b.pose = ColliderPose::of(t);
    TransformChanges::settle(bodyWatches_[static_cast<size_t>(slot)]);
    b.builtScale = b.pose.scale;
    b.center = {};
    std::erase_if(b.members, [&](int m) {
        const ColliderProxy& p = colliders_[static_cast<size_t>(m)];
        return !p.live() || p.body != slot;
    });
    for (int m : b.members) {
        ColliderProxy& p = colliders_[static_cast<size_t>(m)];
        p.shape = p.component->buildShape(b.builtScale);
        p.pose = b.pose;
        p.builtScale = b.builtScale;
    }
    btCollisionShape* shape = nullptr;
    if (b.members.empty()) {
        b.ownShape = std::make_unique<btEmptyShape>();
        shape = b.ownShape.get();
    } else if (b.members.size() == 1) {
        const ColliderProxy& only = colliders_[static_cast<size_t>(b.members[0])];
        shape = only.shape.shape.get();
        // Bullet turns a body about its origin. With one member that origin is the collider's
        // centre; with several, or none, it is the object's origin and `center` stays zero.
        b.center = only.component->shapeCenter();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members.size()));
        for (int m : b.members) {
            const ColliderProxy& p = colliders_[static_cast<size_t>(m)];
            // The compound itself is not scaled, so offsets are: centre (0, 1, 0) at scale 2 puts
            // the child at (0, 2, 0).
            const btTransform child(btQuaternion::getIdentity(),
                                    toBt(Vector3::scale(b.builtScale, p.component->shapeCenter())));
            compound->addChildShape(child, p.shape.shape.get());
        }
        b.ownShape = std::move(compound);
        shape = b.ownShape.get();
    }

    // Mass and inertia of 1 are provisional; configureBody sets the real ones. With no motion
    // state, Bullet does not read or write the object's transform.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, btVector3(1.0f, 1.0f, 1.0f));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(slot);
    b.body->setUserIndex2(kBodyProxy);
    const btTransform pose = placement(b.pose, b.center);
    b.body->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the change since this transform; left at
    // identity, the body would seem to have leapt from the world origin in one step.
    b.body->setInterpolationWorldTransform(pose);
    configureBody(b, rigidbody);
    if (!rigidbody.def_.isKinematic) {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
        b.body->applyCentralForce(force);
        b.body->applyTorque(torque);
    }
    addBodyToWorld(b, rigidbody);
}

void WorldState::configureBody(BodyProxy& proxy, const Rigidbody& rigidbody) {
    const RigidbodyDef& def = rigidbody.def_;
    btRigidBody& body = *proxy.body;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (proxy.members.empty()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (def.isKinematic) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        body.setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    } else {
        // Bullet takes mass 0 as immovable, so a dynamic body given 0 gets 0.0001.
        const float mass = std::max(def.mass, 1e-4f);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (proxy.members.empty()) {
            // The inertia of a solid unit cube, 0.5 per axis for mass 3. Zero would make Bullet
            // refuse to turn the body.
            inertia = btVector3(1.0f, 1.0f, 1.0f) * (mass / 6.0f);
        } else {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
        body.setMassProps(mass, inertia);
    }
    // After setMassProps, which marks every zero-mass body static: a kinematic body must stay on the
    // moving list so the step reads its motion.
    body.setCollisionFlags(flags);
    // Uses the body's current rotation, so the world transform has to be set before configureBody
    // runs.
    body.updateInertiaTensor();

    const bool gravity = def.useGravity && !def.isKinematic;
    // Adding a body to the world gives it the world's gravity unless this flag is set, which would
    // undo the zero gravity set below. The body's setGravity multiplies by the mass, so it has to
    // follow setMassProps.
    body.setFlags(def.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                 : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity ? toBt(gravity_) : btVector3(0.0f, 0.0f, 0.0f));
    // Bullet reads damping as the share of speed lost per second: 0.5 halves it in one second, and
    // a drag of 3 is cut to 1.
    body.setDamping(std::clamp(def.drag, 0.0f, 1.0f), std::clamp(def.angularDrag, 0.0f, 1.0f));
    // About the resting energy at which the engine we model lets a body sleep; Bullet's own default
    // (0.8 units/s) would freeze small pieces while they still slide.
    body.setSleepingThresholds(0.1f, 0.1f);
    if (!proxy.members.empty()) {
        // Small fast pieces would otherwise pass through a thin mesh within one step.
        btVector3 centre;
        btScalar radius = 0.0f;
        body.getCollisionShape()->getBoundingSphere(centre, radius);
        // With a bounding radius of 1, sweeping starts once the body moves more than 0.5 in a
        // step, and uses a sphere of radius 0.4.
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.4f);
    }
}

// Expects a configured body that is not in the world. One without colliders gets group and mask 0:
// it still moves but pairs with nothing.
void WorldState::addBodyToWorld(BodyProxy& proxy, const Rigidbody& rigidbody) {
    const bool kinematic = rigidbody.def_.isKinematic;
    if (proxy.members.empty()) {
        world_->addRigidBody(proxy.body.get(), 0, 0);
    } else if (kinematic) {
        world_->addRigidBody(proxy.body.get(), kKinematicGroup, kKinematicMask);
    } else {
        world_->addRigidBody(proxy.body.get(), kDynamicGroup, kDynamicMask);
    }
    if (kinematic) {
        proxy.body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because the plain setter ignores a body in DISABLE_DEACTIVATION, the state it
        // keeps from having been kinematic.
        proxy.body->forceActivationState(ACTIVE_TAG);
        proxy.body->setDeactivationTime(0.0f);
    }
}

void WorldState::applySettings(Rigidbody& rigidbody) {
    if (!owns(rigidbody)) {
        return;
    }
    BodyProxy& b = bodies_[static_cast<size_t>(rigidbody.proxy_)];
    if (b.body == nullptr) {
        return;
    }
    // Read before configureBody overwrites the flag. The body is taken out and added again because
    // Bullet fixes its filter group, and whether it is on the moving list, when it is added.
    const bool wasKinematic = b.body->isKinematicObject();
    world_->removeRigidBody(b.body.get());
    configureBody(b, rigidbody);
    if (wasKinematic != rigidbody.def_.isKinematic) {
        // Start the new mode at rest: no velocity carried over from being moved by hand.
        b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
        b.body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        b.body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
        b.body->setInterpolationLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
        b.body->setInterpolationAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    }
    addBodyToWorld(b, rigidbody);
}

void WorldState::setGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_->setGravity(toBt(gravity));
    // Bullet's own setGravity skips sleeping bodies, which would wake up under the old gravity.
    for (BodyProxy& b : bodies_) {
        if (b.live() && b.body != nullptr && b.component->def_.useGravity && !b.component->def_.isKinematic) {
            b.body->setGravity(toBt(gravity));
            // Woken so that a resting body reacts to the new direction; bodies that ignore gravity
            // are left asleep.
            b.body->activate(true);
        }
    }
}

int WorldState::solverIterations() const {
    return world_->getSolverInfo().m_numIterations;
}

void WorldState::setSolverIterations(int iterations) {
    if (iterations < 1) {
        Log::error("Physics solver iterations must be at least 1, not " + std::to_string(iterations) + "; kept " +
                   std::to_string(solverIterations()));
        return;
    }
    world_->getSolverInfo().m_numIterations = iterations;
}

// Compares boxes only, so a body that is merely near may wake too. Without bodies it returns at
// once, which spares a tree walk for each static shape added.
void WorldState::wakeBodiesIn(const btVector3& min, const btVector3& max) {
    if (bodyCount_ == 0) {
        return;
    }
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex2() == kBodyProxy && !object->isStaticOrKinematicObject()) {
                object->activate(true);
            }
            return true;
        }
    } waker;
    broadphase_->aabbTest(min, max, waker);
}

} // namespace platform::detail
