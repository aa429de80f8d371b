/*
 * Casts rays against the colliders and returns either the nearest hit or all hits sorted by
 * distance. The two entry points reject unusable rays, fill a RayQuery and hand it to runRay,
 * which syncs first and then walks Bullet's broadphase. The collector turns the candidates into
 * collider slots, and testRay filters them and writes its hits back into the same query, so the
 * result comes from intersectShape and never from Bullet.
 */
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldState.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {

struct WorldState::RayQuery {
    Ray ray;
    float maxDistance = 0.0f;
    int layerMask = 0;
    bool includeTriggers = false;
    bool all = false;
    bool found = false;
    RaycastHit nearest;
    std::vector<RaycastHit> hits;
};

// Bullet's broadphase hands over every shape whose box the ray crosses; the exact test is ours.
struct WorldState::RayCollector : btBroadphaseRayCallback {
    RayCollector(const WorldState& state, RayQuery& query, float length) : state_(state), query_(query) {
        const Vector3 d = query.ray.direction;
        // A zero component has no finite inverse, so Bullet's large constant takes its place:
        // direction (0, 0.5, -0.5) gives (large, 2, -2) and signs 0, 0, 1.
        const float inverse[3] = {d.x == 0.0f ? BT_LARGE_FLOAT : 1.0f / d.x, d.y == 0.0f ? BT_LARGE_FLOAT : 1.0f / d.y,
                                  d.z == 0.0f ? BT_LARGE_FLOAT : 1.0f / d.z};
        m_rayDirectionInverse.setValue(inverse[0], inverse[1], inverse[2]);
        for (int i = 0; i < 3; ++i) {
            m_signs[i] = inverse[i] < 0.0f ? 1u : 0u;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int slot = object->getUserIndex();
        if (object->getUserIndex2() == kBodyProxy) {
            // A body is a single broadphase entry however many colliders it has, so its members
            // are tested one by one.
            for (int m : state_.bodies_[static_cast<size_t>(slot)].members) {
                state_.testRay(m, query_);
            }
        } else {
            state_.testRay(slot, query_);
        }
        if (query_.found && !query_.all) {
            m_lambda_max = std::min(m_lambda_max, query_.nearest.distance);
        }
        return true;
    }

private:
    const WorldState& state_;
    RayQuery& query_;
};

void WorldState::testRay(int slot, RayQuery& query) const {
    const ColliderProxy& p = colliders_[static_cast<size_t>(slot)];
    if (!p.live() || (p.trigger && !query.includeTriggers)) {
        return;
    }
    const Collider* collider = p.component;
    if (!LayerMask::contains(query.layerMask, collider->gameObject().layer())) {
        return;
    }
    // In a nearest search the best distance so far becomes the limit: after a hit at 5 the next
    // shape is tested only up to 5. A search for all hits keeps the full range.
    const float limit = query.all || !query.found ? query.maxDistance : query.nearest.distance;
    ShapeHit shapeHit;
    if (!collider->intersectShape(query.ray, p.pose, limit, shapeHit)) {
        return;
    }
    const RaycastHit hit{const_cast<Collider*>(collider), shapeHit.point, shapeHit.normal, shapeHit.distance,
                         shapeHit.triangleIndex};
    if (query.all) {
        query.hits.push_back(hit);
    } else if (!query.found || hit.distance < query.nearest.distance) {
        query.nearest = hit;
        query.found = true;
    }
}

float WorldState::searchLength(const Ray& ray, float maxDistance) const {
    // A ray need reach no further than the farthest corner of the box around every shape; a shorter
    // segment keeps Bullet's box tests precise for endless rays.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    float farthest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose hi or lo per axis: corner 5 (binary 101) takes hi x, lo y
        // and hi z.
        const Vector3 c{(corner & 1) != 0 ? hi.x() : lo.x(), (corner & 2) != 0 ? hi.y() : lo.y(),
                        (corner & 4) != 0 ? hi.z() : lo.z()};
        farthest = std::max(farthest, Vector3::distance(ray.origin, c));
    }
    // If the farthest corner is 5 away, an endless ray gets length 6, while a maxDistance of 2
    // stays 2.
    return std::min(maxDistance, farthest + 1.0f);
}

void WorldState::runRay(RayQuery& query) {
    sync();
    if (colliderCount_ == 0) {
        return;
    }
    const float length = searchLength(query.ray, query.maxDistance);
    // An endless ray from an infinitely distant origin still has no finite end point to give
    // Bullet.
    if (!std::isfinite(length)) {
        return;
    }
    RayCollector collector(*this, query, length);
    broadphase_->rayTest(toBt(query.ray.origin), toBt(query.ray.getPoint(length)), collector);
}

bool WorldState::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    // Negated so that a NaN distance is refused as well. A zero direction has square length 0 and
    // a unit one 1, so 0.5 separates them.
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() < 0.5f) {
        return false;
    }
    RayQuery query{ray, maxDistance, layerMask, triggers == QueryTriggers::Collide, false};
    runRay(query);
    if (query.found) {
        hit = query.nearest;
    }
    return query.found;
}

std::vector<RaycastHit> WorldState::raycastAll(const Ray& ray, float maxDistance, int layerMask,
                                               QueryTriggers triggers) {
    if (!(maxDistance >= 0.0f) || ray.direction.sqrMagnitude() < 0.5f) {
        return {};
    }
    RayQuery query{ray, maxDistance, layerMask, triggers == QueryTriggers::Collide, true};
    runRay(query);
    // Candidates arrive in tree order, not by distance; the stable sort leaves hits at equal
    // distance in the order found.
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return std::move(query.hits);
}

} // namespace platform::detail
