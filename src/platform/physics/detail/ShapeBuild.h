#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace platform::detail {

/// A Bullet shape made for a collider at one scale, and whatever the shape points into (a mesh's
/// triangles), kept alive for as long as the shape.
struct ShapeBuild {
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<const void> keepAlive;
};

} // namespace platform::detail
