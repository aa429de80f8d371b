/*
 * Finds which colliders each trigger overlaps and passes the resulting enter and exit events to
 * game components. findTriggerChanges runs one contact test per trigger and gives the pairs to
 * contacts_, which returns the changes; deliver then sends those out. Handlers run only in that
 * second step, outside Bullet's test, and objects are held by id in between, since a handler may
 * disable or destroy them.
 */
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/WorldState.h"

namespace platform::detail {
namespace {

// Closest-point tests report separated pairs too, with a positive distance; only overlap or contact counts.
constexpr btScalar kTouchDistance = 0.0f;

// Compares ids by index first, then generation: index 2, generation 9 sorts before index 3,
// generation 1.
std::uint64_t order(ObjectId id) {
    return (std::uint64_t(id.index) << 32) | id.generation;
}

} // namespace

// Collects, for one trigger, every collider it overlaps now. Runs inside Bullet: it only records ids.
struct WorldState::TriggerProbe : btCollisionWorld::ContactResultCallback {
    TriggerProbe(const WorldState& state, int slot, std::vector<TriggerPair>& out)
        : state_(state), slot_(slot), self_(state.colliders_[static_cast<size_t>(slot)].object.get()), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != self_; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/, int indexA,
                             const btCollisionObjectWrapper* b, int /*partB*/, int indexB) override {
        if (point.getDistance() > kTouchDistance) {
            return 0.0f;
        }
        const bool aIsSelf = a->getCollisionObject() == self_;
        const btCollisionObjectWrapper* other = aIsSelf ? b : a;
        const int slot =
            state_.colliderSlotOf(other->getCollisionObject(), other->getCollisionShape(), aIsSelf ? indexB : indexA);
        // Bullet can report several points for one collider. Only a repeat of the last slot is
        // dropped, so slots 4, 4, 7, 4 still record 4 twice.
        if (slot < 0 || slot == slot_ || slot == lastSlot_) {
            return 0.0f;
        }
        lastSlot_ = slot;
        const ColliderProxy& mine = state_.colliders_[static_cast<size_t>(slot_)];
        const ColliderProxy& theirs = state_.colliders_[static_cast<size_t>(slot)];
        if (&mine.component->gameObject() == &theirs.component->gameObject()) {
            return 0.0f;
        }
        // A trigger goes before a solid collider, and of two triggers the lower id goes first.
        // Both triggers' probes find the same overlap, so without a fixed order it would be
        // recorded as (A, B) and (B, A).
        const bool mineFirst = !theirs.trigger || order(mine.collider) < order(theirs.collider);
        out_.push_back(mineFirst ? TriggerPair{mine.collider, theirs.collider}
                                 : TriggerPair{theirs.collider, mine.collider});
        return 0.0f;
    }

private:
    const WorldState& state_;
    int slot_;
    const btCollisionObject* self_;
    std::vector<TriggerPair>& out_;
    int lastSlot_ = -1;
};

// Maps what Bullet hit to a slot in colliders_, or -1. The second user index tells whether the
// first one counts in colliders_ or in bodies_; a body with several members then needs the shape
// or child index to tell them apart.
int WorldState::colliderSlotOf(const btCollisionObject* object, const btCollisionShape* shape, int childIndex) const {
    const int slot = object->getUserIndex();
    if (object->getUserIndex2() == kColliderProxy) {
        return slot >= 0 && slot < static_cast<int>(colliders_.size()) && colliders_[static_cast<size_t>(slot)].live()
                   ? slot
                   : -1;
    }
    if (slot < 0 || slot >= static_cast<int>(bodies_.size())) {
        return -1;
    }
    const std::vector<int>& members = bodies_[static_cast<size_t>(slot)].members;
    if (members.size() == 1) {
        return members.front();
    }
    for (int m : members) {
        if (colliders_[static_cast<size_t>(m)].shape.shape.get() == shape) {
            return m;
        }
    }
    // No member owns this shape, so the child index serves as a position in members, which
    // requires both to follow the same order. With three members, 3 or -1 gives -1.
    return childIndex >= 0 && childIndex < static_cast<int>(members.size()) ? members[static_cast<size_t>(childIndex)]
                                                                            : -1;
}

std::vector<TriggerEvent> WorldState::findTriggerChanges() {
    // Contacts left over after the last trigger is gone still need a pass, in which update
    // receives an empty list.
    if (triggerCount_ == 0 && contacts_.size() == 0) {
        return {};
    }
    // The step moved bodies' objects; triggers and shapes riding on them follow before the test.
    sync();
    std::vector<TriggerPair> touching;
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        ColliderProxy& p = colliders_[slot];
        if (p.live() && p.trigger && p.object != nullptr) {
            TriggerProbe probe(*this, static_cast<int>(slot), touching);
            world_->contactTest(p.object.get(), probe);
        }
    }
    return contacts_.update(std::move(touching));
}

void WorldState::deliver(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& event : events) {
        notify(event);
    }
}

// Handles the first side before the second. A return drops the rest of the event for both sides,
// while a continue skips only the current side.
void WorldState::notify(const TriggerEvent& event) {
    for (const bool firstSide : {true, false}) {
        // A pair ended by an earlier handler (one side disabled) stops here, so no enter follows an exit.
        if (event.enter && !contacts_.touching(event.first, event.second)) {
            return;
        }
        if (!(firstSide ? event.toFirst : event.toSecond)) {
            continue;
        }
        const ObjectId selfId = firstSide ? event.first : event.second;
        const ObjectId otherId = firstSide ? event.second : event.first;
        auto* self = static_cast<Collider*>(Object::resolve(selfId));
        if (self == nullptr) {
            continue;
        }
        GameObject& receiver = self->gameObject();
        // Objects switched off or being destroyed hear nothing (the other side still hears the exit).
        if (!receiver.activeInHierarchy() || receiver.isDestroyPending()) {
            continue;
        }
        if (event.enter && !contacts_.enterSide(event.first, event.second, firstSide)) {
            continue;
        }
        // Ids are copied before any handler runs, because a handler may destroy components and
        // leave raw pointers dangling. Each is resolved again right before its call.
        std::vector<ObjectId> components;
        for (Component* c : receiver.getComponents<Component>()) {
            components.push_back(c->id());
        }
        for (const ObjectId& id : components) {
            auto* other = static_cast<Collider*>(Object::resolve(otherId));
            if (other == nullptr || (event.enter && !contacts_.touching(event.first, event.second))) {
                return;
            }
            if (auto* component = static_cast<Component*>(Object::resolve(id))) {
                if (event.enter) {
                    component->onTriggerEnter(*other);
                } else {
                    component->onTriggerExit(*other);
                }
            }
        }
    }
}

// A pair spanning two scenes goes when either scene is forgotten. A collider that no longer
// resolves counts as in the scene, so its pairs go whichever scene is passed.
void WorldState::forgetContacts(const Scene& scene) {
    const auto inScene = [&](ObjectId id) {
        const auto* c = static_cast<const Collider*>(Object::resolve(id));
        return c == nullptr || c->gameObject().scene() == &scene;
    };
    contacts_.forgetIf([&](ObjectId first, ObjectId second) { return inScene(first) || inScene(second); });
}

} // namespace platform::detail
