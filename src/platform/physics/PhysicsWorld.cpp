/*
 * Owns one WorldState, publishes it as the current one and passes steps, queries and settings on
 * to it. Construction adopts the colliders and bodies that are already enabled; colliders enabled
 * later attach themselves through the current pointer, so a world can be made before or after its
 * objects.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/input/ScreenLocator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/WorldState.h"

namespace platform {
namespace {

PhysicsWorld* gCurrent = nullptr;
// Raised before use, so the first world gets 1 and a collider's initial worldSerial_ of 0 does not
// match it.
std::uint32_t gSerial = 0;

constexpr const char* kLocatorName = "physics";

} // namespace

// state_ is built from serial_, so serial_ must be declared before it in the class.
PhysicsWorld::PhysicsWorld() : serial_(++gSerial), state_(std::make_unique<detail::WorldState>(serial_)) {
    gCurrent = this;
    detail::WorldState::setCurrent(state_.get());
    ScreenLocator::add(kLocatorName, [](GameObject& object) { return Physics::locate(object); });
    if (Engine* engine = Engine::currentOrNull()) {
        // Only components whose onDisable is still to come, as that is what detaches them.
        for (Collider* c : engine->findObjectsOfType<Collider>()) {
            if (c->isActiveAndEnabled() && !c->gameObject().isDestroyPending()) {
                state_->attach(*c);
            }
        }
        for (Rigidbody* r : engine->findObjectsOfType<Rigidbody>()) {
            if (r->isActiveAndEnabled() && !r->gameObject().isDestroyPending()) {
                state_->attach(*r);
            }
        }
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (Engine* engine = Engine::currentOrNull()) {
        engine->removeSubsystem(this);
    }
    // A newer world may have taken over, and its registrations must stay. With A made before B,
    // destroying A leaves B current; destroying B leaves no current world, even if A still exists.
    if (gCurrent == this) {
        gCurrent = nullptr;
        // state_ is freed only after this body ends, so the pointer is cleared first; a collider
        // disabled later then finds no world instead of a dead one.
        detail::WorldState::setCurrent(nullptr);
        ScreenLocator::remove(kLocatorName);
    }
}

PhysicsWorld* PhysicsWorld::current() {
    return gCurrent;
}

Vector3 PhysicsWorld::gravity() const {
    return state_->gravity();
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    state_->setGravity(gravity);
}

int PhysicsWorld::solverIterations() const {
    return state_->solverIterations();
}

void PhysicsWorld::setSolverIterations(int iterations) {
    state_->setSolverIterations(iterations);
}

void PhysicsWorld::fixedStep(float dt) {
    state_->step(dt);
    // Collected after the step, delivered after the collection: game code never runs inside Bullet.
    state_->deliver(state_->findTriggerChanges());
}

// Forgetting the pairs here keeps the next fixed step from reporting them as exits.
void PhysicsWorld::sceneUnloading(Scene& scene) {
    state_->forgetContacts(scene);
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    return state_->raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggers triggers) {
    return state_->raycastAll(ray, maxDistance, layerMask, triggers);
}

void PhysicsWorld::syncTransforms() {
    state_->sync();
}

int PhysicsWorld::colliderCount() const {
    return state_->colliderCount();
}

int PhysicsWorld::bodyCount() const {
    return state_->bodyCount();
}

} // namespace platform
