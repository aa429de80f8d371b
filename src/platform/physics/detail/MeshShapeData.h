#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>
#include <vector>

namespace platform::detail {

/// A mesh collider's copy of a mesh's triangles with Bullet's bounding-volume tree over them, built
/// once and shared (immutably) by the collider and the world's scaled shapes; the convex hull is made
/// the first time it is asked for.
class MeshShapeData {
public:
    MeshShapeData(std::vector<Vector3> vertices, std::vector<int> triangles);
    MeshShapeData(const MeshShapeData&) = delete;
    MeshShapeData& operator=(const MeshShapeData&) = delete;

    /// The triangle tree in the mesh's own (unscaled) space; nullptr for a mesh without triangles.
    btBvhTriangleMeshShape* tree() const { return tree_.get(); }
    /// The box around the vertices.
    const Bounds& bounds() const { return bounds_; }
    /// A few dozen points spanning the vertices' convex hull (unscaled); empty without vertices.
    const std::vector<btVector3>& hullPoints() const;
    /// The hull as a shape in the mesh's unscaled space, for ray tests; nullptr without vertices.
    const btConvexHullShape* hullShape() const;
    /// Collision margin for hulls of this mesh, small against its size.
    float hullMargin() const;
    /// Corners of triangle `index`.
    void triangle(int index, Vector3& a, Vector3& b, Vector3& c) const;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
    mutable std::vector<btVector3> hull_;
    mutable std::unique_ptr<btConvexHullShape> hullShape_;
    mutable bool hullBuilt_ = false;
};

} // namespace platform::detail
