/*
 * Builds the contacts between a box and a triangle mesh for Bullet. processCollision finds the
 * triangles near the box in mesh space and hands them to Gather, which moves them into box space
 * and tests them with boxTriangleContact. Face contacts collect as candidates across triangles,
 * and report passes at most four on; edge-first triangles bypass the candidates and go straight
 * through Bullet's own algorithm. Both routes fill one manifold, which lives as long as the
 * algorithm and must be set on the result before either runs.
 */
#include "platform/physics/detail/BoxMeshCollision.h"

#include "platform/physics/detail/BoxTriangleContact.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

namespace platform::detail {
namespace {

// Points well short of touching still count a little, so a support is chosen even when only one point touches.
constexpr btScalar kLeastCloseness = 0.1f;

// One possible contact from a face touch, with the mesh's margin already applied to point and
// distance.
struct Candidate {
    btVector3 point; ///< on the mesh, in the box's space
    btVector3 normal;
    btScalar distance;
    btScalar weight; ///< how near to touching, squared; set while choosing
    int part;
    int index;
};

// How much q widens the support spanned by the points chosen so far (zero when it adds nothing).
btScalar widening(const Candidate* chosen, int count, const btVector3& q) {
    // The measure changes with count (squared length, then squared area, then an area product), so
    // scores compare only within one round of choosing.
    const btVector3& a = chosen[0].point;
    if (count == 1) {
        return (q - a).length2();
    }
    const btVector3& b = chosen[1].point;
    if (count == 2) {
        return (b - a).cross(q - a).length2();
    }
    const btVector3& c = chosen[2].point;
    const btVector3 up = (b - a).cross(c - a);
    // Each term is negative when q lies outside that edge of the triangle. With corners (0,0,0),
    // (1,0,0), (0,1,0), the point (1,1,0) gives a least term of -1 and so widens by 1, while
    // (0.2,0.2,0) lies inside and gives 0.
    const btScalar inside =
        std::min({(b - a).cross(q - a).dot(up), (c - b).cross(q - b).dot(up), (a - c).cross(q - c).dot(up)});
    return std::max<btScalar>(0, -inside);
}

// Moves up to four candidates to the front: the deepest, then each time the one that widens the support most,
// weighed by how near it is to touching (a far corner just within reach counts little against a point that is
// about to carry load, so a rocking box keeps the points it will land on). Returns how many.
int keepWidest(Candidate* c, int n, btScalar reach) {
    if (n <= 4) {
        return n;
    }
    int deepest = 0;
    for (int i = 1; i < n; ++i) {
        if (c[i].distance < c[deepest].distance) {
            deepest = i;
        }
    }
    std::swap(c[0], c[deepest]);
    // Scales closeness to 1 at the deepest point and 0 at reach. The floor avoids dividing by zero
    // when even the deepest point is right at reach.
    const btScalar perSpan = 1.0f / std::max<btScalar>(reach - c[0].distance, 1e-6f);
    for (int i = 1; i < n; ++i) {
        // With reach 0.02 and the deepest at -0.02, a point at 0 has closeness 0.5 and weight
        // 0.25; one at 0.02 is lifted from 0 to 0.1 and weighs 0.01.
        const btScalar closeness = std::max(kLeastCloseness, (reach - c[i].distance) * perSpan);
        c[i].weight = closeness * closeness;
    }
    int chosen = 1;
    while (chosen < 4) {
        int best = -1;
        btScalar bestScore = 0;
        for (int i = chosen; i < n; ++i) {
            const btScalar score = widening(c, chosen, c[i].point) * c[i].weight;
            // Strictly greater than zero, so a duplicate of a chosen point, or one inside the
            // support, is never picked. Fewer than four may therefore be kept.
            if (score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best < 0) {
            break;
        }
        std::swap(c[chosen++], c[best]);
    }
    return chosen;
}

// Working state of one processCollision call. meshToBox, half, margin and reach must be set after
// construction and before the first triangle arrives.
struct Gather final : btTriangleCallback {
    static constexpr int kCapacity = 32;

    Gather(const btCollisionObjectWrapper* boxWrap, const btCollisionObjectWrapper* meshWrap,
           const btDispatcherInfo& dispatchInfo, btManifoldResult* manifoldResult, btDispatcher* pairDispatcher,
           btPersistentManifold* pairManifold)
        : box(boxWrap), mesh(meshWrap), info(dispatchInfo), result(manifoldResult), dispatcher(pairDispatcher),
          manifold(pairManifold) {}

    const btCollisionObjectWrapper* box;
    const btCollisionObjectWrapper* mesh;
    const btDispatcherInfo& info;
    btManifoldResult* result;
    btDispatcher* dispatcher;
    btPersistentManifold* manifold;
    btTransform meshToBox;
    btVector3 half;
    btScalar margin = 0;
    btScalar reach = 0;
    Candidate candidates[kCapacity];
    int count = 0;

    void processTriangle(btVector3* triangle, int part, int index) override {
        const btVector3 local[3] = {meshToBox(triangle[0]), meshToBox(triangle[1]), meshToBox(triangle[2])};
        // The mesh's margin thickens every triangle: reach that much farther, then measure from the thick surface.
        const BoxTriangleContact contact = boxTriangleContact(half, local, reach + margin);
        switch (contact.touch) {
        case BoxTriangleTouch::Apart:
            return;
        case BoxTriangleTouch::Face:
            for (int i = 0; i < contact.count; ++i) {
                // A full buffer is cut to its best four or fewer to make room; the survivors
                // compete again with later points.
                if (count == kCapacity) {
                    count = keepWidest(candidates, count, reach);
                }
                // Moves the point onto the thick surface, toward the box: with margin 0.04, a raw
                // distance of 0.05 becomes 0.01.
                candidates[count++] = {contact.points[i].onTriangle + contact.normal * margin,
                                       contact.normal,
                                       contact.points[i].distance - margin,
                                       0,
                                       part,
                                       index};
            }
            return;
        case BoxTriangleTouch::EdgeFirst:
            // Takes the untransformed triangle, since the wrapper built there carries the mesh's
            // own world transform.
            general(triangle, part, index);
            return;
        }
    }

    void nameTriangle(int part, int index) {
        // The result may hold the pair in either order, so the triangle's ids must go to whichever
        // side is the mesh.
        if (result->getBody0Internal() == mesh->getCollisionObject()) {
            result->setShapeIdentifiersA(part, index);
        } else {
            result->setShapeIdentifiersB(part, index);
        }
    }

    // Bullet's closest-point test for one triangle, run as its own convex-versus-mesh algorithm runs it.
    void general(const btVector3* triangle, int part, int index) {
        btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
        shape.setMargin(margin);
        btCollisionObjectWrapper wrap(mesh, &shape, mesh->getCollisionObject(), mesh->getWorldTransform(), part, index);
        // Handed the pair's manifold, so these contacts join those that report adds.
        btCollisionAlgorithm* algorithm = dispatcher->findAlgorithm(box, &wrap, manifold, BT_CONTACT_POINT_ALGORITHMS);
        const bool meshFirst = result->getBody0Internal() == mesh->getCollisionObject();
        const btCollisionObjectWrapper* meshSide = meshFirst ? result->getBody0Wrap() : result->getBody1Wrap();
        if (meshFirst) {
            result->setBody0Wrap(&wrap);
        } else {
            result->setBody1Wrap(&wrap);
        }
        nameTriangle(part, index);
        algorithm->processCollision(box, &wrap, info, result);
        // The result must get its old wrapper back, because wrap is a local that dies when this
        // function returns.
        if (meshFirst) {
            result->setBody0Wrap(meshSide);
        } else {
            result->setBody1Wrap(meshSide);
        }
        // The dispatcher owns the memory, so the destructor is called by hand and the block is
        // then given back.
        algorithm->~btCollisionAlgorithm();
        dispatcher->freeCollisionAlgorithm(algorithm);
    }

    void report() {
        const int kept = keepWidest(candidates, count, reach);
        const btTransform& boxToWorld = box->getWorldTransform();
        for (int i = 0; i < kept; ++i) {
            const Candidate& c = candidates[i];
            nameTriangle(c.part, c.index);
            // Bullet expects the normal and point in world space, on the second body and facing
            // the first: here, on the mesh and facing the box.
            result->addContactPoint(boxToWorld.getBasis() * c.normal, boxToWorld(c.point), c.distance);
        }
    }
};

} // namespace

btCollisionAlgorithm* BoxMeshCollision::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper*,
                                                                             const btCollisionObjectWrapper*) {
    // Bullet frees algorithms through its dispatcher, so the memory has to come from there too.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BoxMeshCollision));
    return new (memory) BoxMeshCollision(info);
}

BoxMeshCollision::BoxMeshCollision(const btCollisionAlgorithmConstructionInfo& info) : btCollisionAlgorithm(info) {}

BoxMeshCollision::~BoxMeshCollision() {
    if (manifold_ != nullptr) {
        m_dispatcher->releaseManifold(manifold_);
    }
}

btScalar BoxMeshCollision::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                                 btManifoldResult*) {
    return 1.0f;
}

void BoxMeshCollision::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ != nullptr) {
        manifolds.push_back(manifold_);
    }
}

void BoxMeshCollision::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                        const btDispatcherInfo& info, btManifoldResult* result) {
    const bool boxFirst = body0->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* box = boxFirst ? body0 : body1;
    const btCollisionObjectWrapper* mesh = boxFirst ? body1 : body0;
    assert(box->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE && mesh->getCollisionShape()->isConcave());
    if (manifold_ == nullptr) {
        // The box goes first whatever the order of the bodies, to match the direction of the
        // normals that report passes. The manifold is kept between calls so that Bullet can carry
        // contact impulses over to matching points.
        manifold_ = m_dispatcher->getNewManifold(box->getCollisionObject(), mesh->getCollisionObject());
    }
    result->setPersistentManifold(manifold_);

    const auto* boxShape = static_cast<const btBoxShape*>(box->getCollisionShape());
    const auto* meshShape = static_cast<const btConcaveShape*>(mesh->getCollisionShape());
    const btTransform boxToMesh = mesh->getWorldTransform().inverseTimes(box->getWorldTransform());
    Gather gather(box, mesh, info, result, m_dispatcher, manifold_);
    gather.meshToBox = boxToMesh.inverse();
    // The full size including Bullet's margin, as boxTriangleContact treats the box as sharp-edged
    // and adds no margin itself.
    gather.half = boxShape->getHalfExtentsWithMargin();
    gather.margin = meshShape->getMargin();
    // Points farther apart than the breaking threshold would be dropped by the manifold's refresh,
    // so looking beyond it is of use only when the caller asks for a larger distance.
    gather.reach = manifold_->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
    btVector3 lo;
    btVector3 hi;
    boxShape->getAabb(boxToMesh, lo, hi);
    // Bounds must grow by the margin as well, or triangles whose thick surface is within reach
    // would be missed: reach 0.02 and margin 0.04 pad each side by 0.06.
    const btScalar pad = gather.reach + gather.margin;
    meshShape->processAllTriangles(&gather, lo - btVector3(pad, pad, pad), hi + btVector3(pad, pad, pad));
    gather.report();
    // Comes after the new points are in; drops old ones that have separated or slid too far since
    // they were added.
    result->refreshContactPoints();
}

} // namespace platform::detail
