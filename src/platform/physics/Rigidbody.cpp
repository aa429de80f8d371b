/*
 * Keeps a rigid body's settings and velocities in the component and passes them to its Bullet body
 * when the current world has one. Setters store the value before pushing it, so nothing set
 * without a world is lost. The velocity getters prefer the live body and fall back to the stored
 * values. Enabling attaches the component to the world and disabling detaches it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldState.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace platform {

btRigidBody* Rigidbody::body() const {
    detail::WorldState* world = detail::WorldState::current();
    return world != nullptr ? world->bodyOf(*this) : nullptr;
}

void Rigidbody::settingsChanged() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->applySettings(*this);
    }
}

void Rigidbody::setMass(float mass) {
    def_.mass = mass;
    settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    def_.useGravity = use;
    settingsChanged();
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (def_.isKinematic == kinematic) {
        return;
    }
    def_.isKinematic = kinematic;
    // Cleared before settingsChanged, so no velocity stored while kinematic is left when the world
    // sees the body turn dynamic.
    if (!kinematic) {
        velocity_ = {};
        angularVelocity_ = {};
    }
    settingsChanged();
}

void Rigidbody::setDrag(float drag) {
    def_.drag = drag;
    settingsChanged();
}

void Rigidbody::setAngularDrag(float drag) {
    def_.angularDrag = drag;
    settingsChanged();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* b = body();
    return b != nullptr ? detail::fromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(Vector3 velocity) {
    velocity_ = velocity;
    // While kinematic, only the stored value changes. A dynamic body is also woken, since Bullet
    // does not move a sleeping body even if its velocity is set.
    if (btRigidBody* b = body(); b != nullptr && !def_.isKinematic) {
        b->setLinearVelocity(detail::toBt(velocity));
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = body();
    return b != nullptr ? detail::fromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* b = body(); b != nullptr && !def_.isKinematic) {
        b->setAngularVelocity(detail::toBt(velocity));
        b->activate(true);
    }
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    btRigidBody* b = body();
    if (b == nullptr || def_.isKinematic) {
        return;
    }
    // Bullet does not integrate forces on a sleeping body, so it is woken first.
    b->activate(true);
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(detail::toBt(force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so the mass is multiplied in here: at mass 2, an
        // acceleration of 3 becomes a force of 6. The floor is the smallest mass the class allows.
        b->applyCentralForce(detail::toBt(force * std::max(def_.mass, 1e-4f)));
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(detail::toBt(force));
        break;
    case ForceMode::VelocityChange:
        b->setLinearVelocity(b->getLinearVelocity() + detail::toBt(force));
        break;
    }
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) {
    addForce(transform().rotation() * force, mode);
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = body();
    return b != nullptr && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = body()) {
        b->activate(true);
    }
}

void Rigidbody::onEnable() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->attach(*this);
    }
}

void Rigidbody::onDisable() {
    if (detail::WorldState* world = detail::WorldState::current()) {
        world->detach(*this);
    }
    // Reset even when no world is current, so a disabled body keeps no old value.
    proxy_ = -1;
}

} // namespace platform
