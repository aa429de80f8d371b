/*
 * Answers ray, bounds and shape requests for a mesh from one MeshShapeData, made when the mesh is
 * given. A ray is taken into the mesh's space, clipped to its box, tested against either the
 * convex hull or the triangle tree, and the hit is carried back to the world. The convex flag only
 * selects which of the two is used, so toggling it keeps the data. Without usable data rays miss
 * and the built shape is empty.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/MeshShapeData.h"
#include "platform/physics/detail/ShapeBuild.h"
#include "platform/physics/detail/ShapeMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Nearest front-face hit among the triangles Bullet's tree finds along the ray.
struct NearestTriangle : btTriangleCallback {
    detail::LocalRay ray;
    float best = 0.0f;
    int index = -1;

    void processTriangle(btVector3* corners, int /*partId*/, int triangleIndex) override {
        float t = 0.0f;
        // `best` starts at the distance limit and shrinks with each hit. While index is negative,
        // a hit exactly at the limit is still accepted, which t < best would refuse; afterwards a
        // tie keeps the earlier triangle.
        if (detail::rayTriangle(ray, detail::fromBt(corners[0]), detail::fromBt(corners[1]), detail::fromBt(corners[2]),
                                best, t) &&
            (index < 0 || t < best)) {
            best = t;
            index = triangleIndex;
        }
    }
};

// Keeps a scale component at least 1e-6 from zero without losing its sign, because Bullet's scaled
// triangle shape divides by it: -1e-9 becomes -1e-6, and 0 becomes 1e-6.
float avoidZero(float v) {
    return std::fabs(v) < 1e-6f ? (v < 0.0f ? -1e-6f : 1e-6f) : v;
}

} // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::setSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    // A new object rather than an edit in place: a triangle shape built earlier may still share
    // the old data and its tree.
    data_ = mesh_ != nullptr ? std::make_shared<detail::MeshShapeData>(mesh_->vertices(), mesh_->triangles()) : nullptr;
    shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

void MeshCollider::awake() {
    // A mesh given before waking wins over the MeshFilter's.
    if (mesh_ != nullptr) {
        return;
    }
    if (const MeshFilter* filter = gameObject().getComponent<MeshFilter>(); filter != nullptr && filter->sharedMesh()) {
        setSharedMesh(filter->sharedMesh());
    }
}

bool MeshCollider::intersectShape(const Ray& ray, const ColliderPose& pose, float maxDistance, ShapeHit& hit) const {
    detail::LocalRay local;
    if (data_ == nullptr || !detail::toShapeSpace(ray, pose, {}, local)) {
        return false;
    }
    // The tree wants a finite segment: the part of the ray inside the mesh's box (a hull's margin wider).
    const float slack = convex_ ? 2.0f * data_->hullMargin() + 1e-5f : 1e-5f;
    const Vector3 pad{slack, slack, slack};
    float enter = 0.0f;
    float exit = 0.0f;
    if (!detail::rayBoxSpan(local, data_->bounds().min() - pad, data_->bounds().max() + pad, maxDistance, enter,
                            exit)) {
        return false;
    }
    Vector3 localNormal;
    if (convex_) {
        const btConvexHullShape* hull = data_->hullShape();
        if (hull == nullptr) {
            return false;
        }
        const btVector3 from = detail::toBt(local.at(enter));
        const btVector3 to = detail::toBt(local.at(exit));
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexHullShape*>(hull));
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btTransform start = btTransform::getIdentity();
        btTransform end = btTransform::getIdentity();
        start.setOrigin(from);
        end.setOrigin(to);
        btCollisionWorld::rayTestSingle(start, end, &probe, hull, btTransform::getIdentity(), result);
        if (!result.hasHit()) {
            return false;
        }
        // Bullet's fraction runs from `enter` to `exit`, so it is mapped back onto the ray: enter
        // 2, exit 6 and fraction 0.25 give 2 + 0.25 * 4 = 3.
        hit.distance = enter + result.m_closestHitFraction * (exit - enter);
        hit.triangleIndex = -1;
        // The probe sits at the identity transform, so Bullet's "world" normal is still in the
        // mesh's space here.
        localNormal = detail::fromBt(result.m_hitNormalWorld);
    } else {
        if (data_->tree() == nullptr) {
            return false;
        }
        NearestTriangle nearest;
        nearest.ray = local;
        // The clipped segment only picks candidate triangles. Each is tested with the whole local
        // ray, so `best` is measured from the ray's origin and needs no mapping back.
        nearest.best = maxDistance;
        data_->tree()->performRaycast(&nearest, detail::toBt(local.at(enter)), detail::toBt(local.at(exit)));
        if (nearest.index < 0) {
            return false;
        }
        Vector3 a, b, c;
        data_->triangle(nearest.index, a, b, c);
        hit.distance = nearest.best;
        hit.triangleIndex = nearest.index;
        // The corner order sets the side: a (0,0,0), b (0,1,0), c (1,0,0) give (0,0,-1).
        localNormal = Vector3::cross(b - a, c - a);
    }
    // The distance found in mesh space is used on the world ray unchanged, so toShapeSpace must
    // keep the ray's parameter the same in both spaces.
    hit.point = ray.getPoint(hit.distance);
    hit.normal = detail::normalToWorld(localNormal, pose);
    return true;
}

Bounds MeshCollider::shapeBounds(const ColliderPose& pose) const {
    if (data_ == nullptr) {
        return {pose.position, {}};
    }
    return detail::orientedBoxBounds(pose, data_->bounds().center, data_->bounds().extents);
}

detail::ShapeBuild MeshCollider::buildShape(Vector3 scale) const {
    if (data_ != nullptr && convex_ && !data_->hullPoints().empty()) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Scaled point by point (not by local scaling, which drops the sign), so a mirrored object stays mirrored.
        for (const btVector3& p : data_->hullPoints()) {
            // False puts off the box update; recalcLocalAabb does it once after the last point.
            hull->addPoint(p * detail::toBt(scale), false);
        }
        hull->recalcLocalAabb();
        hull->setMargin(std::min(0.04f, data_->hullMargin() * detail::maxAbs(scale)));
        return {std::move(hull), nullptr};
    }
    if (data_ != nullptr && !convex_ && data_->tree() != nullptr) {
        const btVector3 s(avoidZero(scale.x), avoidZero(scale.y), avoidZero(scale.z));
        // The Bullet shape holds only a raw pointer to the tree, so data_ travels with it to keep
        // the tree alive.
        return {std::make_unique<btScaledBvhTriangleMeshShape>(data_->tree(), s), data_};
    }
    return {std::make_unique<btEmptyShape>(), nullptr};
}

} // namespace platform
