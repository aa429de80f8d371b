#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <string>

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What a ray cast hit. The collider is a weak handle, so a hit kept past its frame never dangles; the
/// accessors give nullptr (an empty tag) once the collider is gone.
struct RaycastHit {
    Ref<Collider> collider;
    /// World point where the ray meets the collider's surface.
    Vector3 point;
    /// Unit surface normal at the point, facing back toward the ray's origin side.
    Vector3 normal;
    /// Distance along the ray from its origin to the point.
    float distance = 0.0f;
    /// Index of the triangle hit on a mesh collider; -1 for other shapes.
    int triangleIndex = -1;

    /// The hit collider's object.
    GameObject* gameObject() const;
    /// The hit collider's object's transform.
    Transform* transform() const;
    /// The hit collider's object's tag.
    const std::string& tag() const;
    /// The rigid body on the hit collider's object, if any.
    Rigidbody* rigidbody() const;
};

} // namespace platform
