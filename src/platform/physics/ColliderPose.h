#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Transform;

/// Where physics places a collider's object: its world position, world rotation and lossy scale. Shapes
/// are built from these three, so a box under a rotated, non-uniformly scaled parent stays a box.
struct ColliderPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};

    /// The pose of this transform now.
    static ColliderPose of(const Transform& transform);
    /// A point of the object's own space (a collider centre) scaled, turned and moved into the world.
    Vector3 placePoint(Vector3 local) const { return position + rotation * Vector3::scale(scale, local); }
};

} // namespace platform
