#include "platform/physics/detail/ContactIslands.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <limits>
#include <new>

namespace platform::detail {

void ContactIslands::updateActivationState(btCollisionWorld* world, btDispatcher*) {
    btCollisionObjectArray& objects = world->getCollisionObjectArray();
    int moving = 0;
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        if (!object->isStaticOrKinematicObject()) {
            object->setIslandTag(moving++);
        }
        object->setCompanionId(-1);
        object->setHitFraction(1.0f);
    }
    initUnionFind(moving);
    btOverlappingPairCache* pairs = world->getPairCache();
    const btBroadphasePair* pair = pairs->getOverlappingPairArrayPtr();
    for (int i = 0; i < pairs->getNumOverlappingPairs(); ++i, ++pair) {
        const auto* a = static_cast<const btCollisionObject*>(pair->m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair->m_pProxy1->m_clientObject);
        if (pair->m_algorithm == nullptr || !a->mergesSimulationIslands() || !b->mergesSimulationIslands()) {
            continue;
        }
        manifolds_.resize(0);
        pair->m_algorithm->getAllContactManifolds(manifolds_);
        for (int m = 0; m < manifolds_.size(); ++m) {
            if (manifolds_[m]->getNumContacts() > 0) {
                getUnionFind().unite(a->getIslandTag(), b->getIslandTag());
                break;
            }
        }
    }
}

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                             btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // Made and freed the way Bullet's world makes and frees its own, so its destructor frees this one.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(ContactIslands), 16)) ContactIslands();
    // Bodies near each other but not touching now sit in different islands while their (empty) manifold sits in
    // one of them; solved island by island, the other body would be taken up twice in one step and get gravity
    // twice. Solved as one batch (as Bullet's one big island of neighbours was), every body is taken up once.
    getSolverInfo().m_minimumSolverBatchSize = std::numeric_limits<int>::max();
}

} // namespace platform::detail
