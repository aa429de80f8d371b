#pragma once

// Exact ray tests against the collider shapes, in the shape's own space. The ray is carried into the
// object's unscaled local space by the inverse of its pose, where a box is axis aligned and a mesh is
// as authored; its parameter stays the world distance, since the map is affine and the world
// direction has unit length. A ray that starts inside a solid shape does not hit it.

#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/physics/ColliderPose.h"

namespace platform::detail {

/// A ray in a shape's local space: point(t) = origin + direction * t, t being the world distance.
struct LocalRay {
    Vector3 origin;
    Vector3 direction;
    Vector3 at(float t) const { return origin + direction * t; }
};

/// The ray in the space of a shape centred at `center` on an object at `pose`; false when a scale
/// component is (near) zero and the shape is flat.
bool toShapeSpace(const Ray& ray, const ColliderPose& pose, Vector3 center, LocalRay& out);
/// A local normal carried back to the world (by the inverse transpose of rotation and scale), unit length.
Vector3 normalToWorld(Vector3 localNormal, const ColliderPose& pose);

/// Entry of the ray into the box [-half, half] at distance in [0, maxDistance]; its outward face normal.
bool rayBox(const LocalRay& ray, Vector3 half, float maxDistance, float& distance, Vector3& normal);
/// The interval of the ray inside the box [min, max], clipped to [0, maxDistance]; false when it misses.
bool rayBoxSpan(const LocalRay& ray, Vector3 min, Vector3 max, float maxDistance, float& enter, float& exit);
/// Entry of a world ray into a sphere; false when it misses or starts inside.
bool raySphere(const Ray& ray, Vector3 center, float radius, float maxDistance, float& distance);
/// Entry of a world ray into the capsule around segment a-b; the outward normal there.
bool rayCapsule(const Ray& ray, Vector3 a, Vector3 b, float radius, float maxDistance, float& distance,
                Vector3& normal);
/// Hit of the ray on the front face (corners clockwise as seen, normal cross(b - a, c - a)) of a triangle.
bool rayTriangle(const LocalRay& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance, float& distance);

/// The world box around a local box [center - half, center + half] of an object at pose.
Bounds orientedBoxBounds(const ColliderPose& pose, Vector3 center, Vector3 half);
/// The largest absolute component.
float maxAbs(Vector3 v);

} // namespace platform::detail
