#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace platform::detail {

/// Bullet groups bodies into islands (which fall asleep together) whenever their boxes overlap; this groups them
/// only when they touch, so a piece still rocking on a mesh keeps no resting neighbour awake just by lying near
/// it. A touch still joins the two at once, so a body that is hit wakes with everything it rests on.
class ContactIslands final : public btSimulationIslandManager {
public:
    /// Numbers the moving bodies and joins those whose pair has at least one contact point.
    void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;

private:
    btManifoldArray manifolds_;
};

/// Bullet's dynamics world with ContactIslands in place of its own island manager, solving all awake islands
/// together in one batch per step.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    /// The same arguments as Bullet's world; none is owned.
    DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                  btCollisionConfiguration* configuration);
};

} // namespace platform::detail
