#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btPersistentManifold;

namespace platform::detail {

/// Contacts of a box with a triangle mesh, in place of Bullet's per-triangle closest-point tests: each triangle
/// near the box is compared by separating axes (boxTriangleContact), the points of all triangles are gathered,
/// and the four that span the widest support, weighed by how near they are to touching, go to the pair's manifold.
/// Triangles met edge-first go to Bullet's own test for that triangle. Contact tests for triggers do not come here.
class BoxMeshCollision final : public btCollisionAlgorithm {
public:
    /// Makes the algorithm for a box-versus-mesh pair, in either order.
    struct CreateFunc final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    /// An algorithm that makes its manifold on first use and releases it when destroyed.
    explicit BoxMeshCollision(const btCollisionAlgorithmConstructionInfo& info);
    ~BoxMeshCollision() override;
    BoxMeshCollision(const BoxMeshCollision&) = delete;
    BoxMeshCollision& operator=(const BoxMeshCollision&) = delete;

    /// Refreshes the pair's manifold with this step's points.
    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    /// Always 1 (no impact): continuous motion is handled by the world's swept tests, not by pair algorithms.
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1, const btDispatcherInfo& info,
                                   btManifoldResult* result) override;
    /// The pair's manifold, once made.
    void getAllContactManifolds(btManifoldArray& manifolds) override;

private:
    btPersistentManifold* manifold_ = nullptr;
};

} // namespace platform::detail
