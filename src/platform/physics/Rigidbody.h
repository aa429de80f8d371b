#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <cstdint>

class btRigidBody;

namespace platform {

namespace detail {
class WorldState;
}

/// How addForce treats its vector.
enum class ForceMode {
    Force,         ///< a force (mass x distance / s^2), acting through the next fixed step
    Acceleration,  ///< an acceleration, acting through the next fixed step whatever the mass
    Impulse,       ///< a change of momentum (mass x distance / s), at once
    VelocityChange ///< a change of velocity, at once, whatever the mass
};

/// A rigid body's settings; the defaults make a 1 kg body that falls.
struct RigidbodyDef {
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Linear damping: the fraction of velocity lost per second (0..1).
    float drag = 0.0f;
    /// Angular damping: the fraction of spin lost per second (0..1).
    float angularDrag = 0.05f;
};

/// Makes its object a rigid body in the physics world while enabled on an active object; the object's
/// non-trigger colliders are its shape (a body without colliders still moves, touching nothing). A
/// dynamic body is moved by the simulation: after each fixed step its object's world position and
/// rotation are set from it (moving the object by hand teleports the body, keeping its velocity). A
/// kinematic body follows its object instead, pushing dynamic bodies as it goes, and ignores forces.
/// Switching kinematic off starts the body at rest. Settings apply at once, also between fixed steps.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    explicit Rigidbody(const RigidbodyDef& def) : def_(def) {}

    /// Mass in kg; values below 1e-4 are raised to it.
    float mass() const { return def_.mass; }
    void setMass(float mass);
    /// Whether the world's gravity accelerates this body.
    bool useGravity() const { return def_.useGravity; }
    void setUseGravity(bool use);
    /// A kinematic body follows its object and is not moved by forces, gravity or contacts.
    bool isKinematic() const { return def_.isKinematic; }
    void setIsKinematic(bool kinematic);
    /// Fraction of its velocity the body loses per second, 0..1 (values outside are clamped).
    float drag() const { return def_.drag; }
    void setDrag(float drag);
    /// Fraction of its spin the body loses per second, 0..1 (values outside are clamped).
    float angularDrag() const { return def_.angularDrag; }
    void setAngularDrag(float drag);

    /// World velocity in units per second (as the simulation left it; kept while the body is not in a world).
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    /// World angular velocity in radians per second about its axis (left-hand rule).
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 velocity);

    /// Pushes a dynamic body along a world vector (see ForceMode); ignored while kinematic or without a world.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// addForce with the vector given in the body's own axes (its object's rotation, scale ignored).
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);

    /// True while the simulation has put the body to rest (it wakes when touched or pushed).
    bool isSleeping() const;
    /// Wakes a resting body.
    void wakeUp();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class detail::WorldState;

    btRigidBody* body() const;
    void settingsChanged();

    RigidbodyDef def_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    int proxy_ = -1;
    std::uint32_t worldSerial_ = 0;
};

} // namespace platform
