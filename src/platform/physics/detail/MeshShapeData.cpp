/*
 * Takes over a mesh's vertices and indices, works out their bounds and builds Bullet's triangle
 * tree at once, while the convex hull waits until hullPoints or hullShape asks for it. Bullet's
 * array holds pointers into the two vectors, so these must stay unchanged for as long as the tree
 * is used.
 */
#include "platform/physics/detail/MeshShapeData.h"

#include "platform/physics/detail/BulletMath.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cassert>

namespace platform::detail {

MeshShapeData::MeshShapeData(std::vector<Vector3> vertices, std::vector<int> triangles)
    : vertices_(std::move(vertices)), triangles_(std::move(triangles)) {
    if (!vertices_.empty()) {
        Vector3 lo = vertices_.front();
        Vector3 hi = lo;
        for (Vector3 v : vertices_) {
            lo = Vector3::min(lo, v);
            hi = Vector3::max(hi, v);
        }
        bounds_ = Bounds::fromMinMax(lo, hi);
    }
    // Without vertices or a full triangle tree_ stays null; vertices alone still give bounds and a
    // hull.
    if (vertices_.empty() || triangles_.size() < 3) {
        return;
    }
    static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "vertices are handed to Bullet as packed floats");
    array_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles_.size() / 3), triangles_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), &vertices_.front().x, static_cast<int>(sizeof(Vector3)));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true, true);
}

void MeshShapeData::triangle(int index, Vector3& a, Vector3& b, Vector3& c) const {
    assert(index >= 0 && static_cast<size_t>(index) * 3 + 2 < triangles_.size());
    const size_t i = static_cast<size_t>(index) * 3;
    a = vertices_[static_cast<size_t>(triangles_[i])];
    b = vertices_[static_cast<size_t>(triangles_[i + 1])];
    c = vertices_[static_cast<size_t>(triangles_[i + 2])];
}

// Takes one hundredth of the longest side, held between 0.0001 and 0.04: a side of 1 gives 0.01,
// while 10 would give 0.1 and is cut to 0.04.
float MeshShapeData::hullMargin() const {
    const float size = 2.0f * std::max({bounds_.extents.x, bounds_.extents.y, bounds_.extents.z});
    return std::clamp(0.01f * size, 1e-4f, 0.04f);
}

const std::vector<btVector3>& MeshShapeData::hullPoints() const {
    if (hullBuilt_) {
        return hull_;
    }
    hullBuilt_ = true;
    if (vertices_.empty()) {
        return hull_;
    }
    btConvexHullShape all(&vertices_.front().x, static_cast<int>(vertices_.size()), static_cast<int>(sizeof(Vector3)));
    // With a margin, the support points sampled by the reduction would be pushed out past the
    // vertices.
    all.setMargin(0.0f);
    // Support queries walk every point, so a many-vertex mesh is reduced to a few dozen hull points.
    btShapeHull reduced(&all);
    // Up to 42 vertices are kept as they are; so is a larger set when the reduction fails or
    // leaves fewer than the four points a solid needs.
    if (vertices_.size() > 42 && reduced.buildHull(0.0f) && reduced.numVertices() >= 4) {
        hull_.assign(reduced.getVertexPointer(), reduced.getVertexPointer() + reduced.numVertices());
    } else {
        for (Vector3 v : vertices_) {
            hull_.push_back(toBt(v));
        }
    }
    hullShape_ = std::make_unique<btConvexHullShape>(&hull_.front().x(), static_cast<int>(hull_.size()),
                                                     static_cast<int>(sizeof(btVector3)));
    hullShape_->setMargin(hullMargin());
    return hull_;
}

const btConvexHullShape* MeshShapeData::hullShape() const {
    // Called for its side effect of filling hullShape_ on first use.
    hullPoints();
    return hullShape_.get();
}

} // namespace platform::detail
