/*
 * Looks up a hit's weak collider handle on each call and reads the object, transform, tag or rigid
 * body through it, so the answers follow the collider as it is now, not as it was at the cast.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

GameObject* RaycastHit::gameObject() const {
    const Collider* c = collider.get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c != nullptr ? &c->transform() : nullptr;
}

const std::string& RaycastHit::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const Collider* c = collider.get();
    return c != nullptr ? c->gameObject().tag() : kNone;
}

Rigidbody* RaycastHit::rigidbody() const {
    const Collider* c = collider.get();
    return c != nullptr ? c->attachedRigidbody() : nullptr;
}

} // namespace platform
