#pragma once

#include "platform/core/Engine.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

namespace detail {
class WorldState;
}

/// How a query treats trigger colliders.
enum class QueryTriggers { Ignore, Collide };

/// The engine subsystem that owns the Bullet world: every collider's shape and every rigid body live in
/// it. One per engine; the program (or a test) creates it and adds it to the engine, and keeps it alive
/// while the engine runs. Colliders and rigid bodies enabled before it existed join it when it is made;
/// after it is gone they simply have no physics. Main thread only.
class PhysicsWorld final : public EngineSubsystem {
public:
    /// Becomes the current world; takes in the colliders and rigid bodies already enabled.
    PhysicsWorld();
    /// Leaves the engine's subsystems and stops being current; colliders keep working without physics.
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world colliders and rigid bodies join; nullptr when none exists.
    static PhysicsWorld* current();

    /// Acceleration of every body that uses gravity; (0, -9.81, 0) by default.
    Vector3 gravity() const;
    void setGravity(Vector3 gravity);
    /// Passes of the contact solver per fixed step: more make stacks stiffer and cost more; 6 by default.
    /// Values below 1 log one line and are ignored.
    int solverIterations() const;
    void setSolverIterations(int iterations);

    /// Moves every changed shape to its object, steps the simulation, moves the dynamic bodies' objects,
    /// then calls trigger enter and exit (after the step, never from inside Bullet).
    void fixedStep(float dt) override;
    /// Forgets the trigger contacts of the scene's objects without calls, so an unloading scene gets no exits.
    void sceneUnloading(Scene& scene) override;

    /// The nearest hit along the ray within maxDistance on the mask's layers (see Physics::raycast).
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers);
    /// One hit per collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers);
    /// Moves every shape whose object moved since the last sync; queries and steps do this themselves.
    void syncTransforms();

    /// Colliders with a shape in this world.
    int colliderCount() const;
    /// Rigid bodies in this world.
    int bodyCount() const;

private:
    friend class Collider;
    friend class Rigidbody;

    std::uint32_t serial_;
    std::unique_ptr<detail::WorldState> state_;
};

} // namespace platform
