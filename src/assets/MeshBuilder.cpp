/*
 * Gathers vertices in parallel arrays and triangles in one index list, then moves them all into a
 * mesh. Corners are added first, because triangle() reads their positions and normals to choose
 * the winding. Sub-meshes are only start offsets into the index list, which finish() turns into
 * ranges. After finish() the builder is empty and can be filled again.
 */
#include "assets/MeshBuilder.h"

#include "platform/math/Color.h"

#include <memory>
#include <utility>

namespace slime::assets {

using platform::Color;
using platform::Matrix4x4;
using platform::Mesh;
using platform::MeshPtr;
using platform::SubMesh;
using platform::Vector2;
using platform::Vector3;

int MeshBuilder::vertex(Vector3 position, Vector3 normal, Vector2 uv) {
    return vertex(position, normal, uv, Color::white());
}

int MeshBuilder::vertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uv_.push_back(uv);
    colors_.push_back(color);
    // One index addresses all four arrays, so they must grow together.
    return static_cast<int>(positions_.size()) - 1;
}

void MeshBuilder::triangle(int a, int b, int c) {
    const auto at = [this](int i) { return positions_[static_cast<std::size_t>(i)]; };
    const Vector3 face = Vector3::cross(at(b) - at(a), at(c) - at(a));
    // Relative to the triangle's size, so the tiny facets of small pieces are kept.
    const float scale = (at(b) - at(a)).sqrMagnitude() + (at(c) - at(a)).sqrMagnitude();
    // Both sides grow with the fourth power of length, so size cancels out. A right triangle with
    // legs of 0.01 has 1e-8 on the left and 4e-18 on the right, and is kept.
    if (face.sqrMagnitude() <= 1e-10f * scale * scale || scale <= 0.0f) {
        return;
    }
    const Vector3 wanted = normals_[static_cast<std::size_t>(a)] + normals_[static_cast<std::size_t>(b)] +
                           normals_[static_cast<std::size_t>(c)];
    // Only the sign matters, so neither vector is normalised. Swapping two corners reverses the
    // face; a dot product of exactly zero keeps the given order.
    if (Vector3::dot(face, wanted) < 0.0f) {
        std::swap(b, c);
    }
    indices_.insert(indices_.end(), {a, b, c});
}

// The corners must run around the outline, since a-c is the shared diagonal. Each half is checked
// separately, so a quad with two corners on one spot still yields its other triangle.
void MeshBuilder::quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::flatTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 inside) {
    Vector3 normal = Vector3::cross(b - a, c - a).normalized();
    // Compares the normal with the direction from `inside` to the triangle's centroid. Flipping
    // the normal is enough, as triangle() then winds the corners to match.
    if (Vector3::dot(normal, (a + b + c) * (1.0f / 3.0f) - inside) < 0.0f) {
        normal = normal * -1.0f;
    }
    triangle(vertex(a, normal), vertex(b, normal), vertex(c, normal));
}

void MeshBuilder::append(const MeshBuilder& other, const Matrix4x4& matrix) {
    const int base = vertexCount();
    for (std::size_t i = 0; i < other.positions_.size(); ++i) {
        // Normals go through the inverse transpose; for the rotations and axis scales used here that
        // is the matrix with each axis divided by its squared scale, so dividing by the scale twice.
        const Vector3 n = other.normals_[i];
        const Vector3 ax = matrix.multiplyVector({1, 0, 0});
        const Vector3 ay = matrix.multiplyVector({0, 1, 0});
        const Vector3 az = matrix.multiplyVector({0, 0, 1});
        // With x scaled by 2, ax is (2, 0, 0) and its squared length 4, so n.x comes out halved.
        // Each axis needs a scale other than zero.
        const Vector3 normal =
            ax * (n.x / ax.sqrMagnitude()) + ay * (n.y / ay.sqrMagnitude()) + az * (n.z / az.sqrMagnitude());
        positions_.push_back(matrix.multiplyPoint(other.positions_[i]));
        normals_.push_back(normal.normalized());
        uv_.push_back(other.uv_[i]);
        colors_.push_back(other.colors_[i]);
    }
    for (const int index : other.indices_) {
        // Indices are copied without going through triangle(), so the other builder's winding is
        // kept as it was. Its sub-mesh starts are not carried over.
        indices_.push_back(base + index);
    }
    // A mirroring matrix turns every triangle inside out; wind them back.
    if (Vector3::dot(Vector3::cross(matrix.multiplyVector({1, 0, 0}), matrix.multiplyVector({0, 1, 0})),
                     matrix.multiplyVector({0, 0, 1})) < 0.0f) {
        // Starts at the first index just added, leaving earlier triangles alone.
        for (std::size_t i = indices_.size() - other.indices_.size(); i < indices_.size(); i += 3) {
            std::swap(indices_[i + 1], indices_[i + 2]);
        }
    }
}

void MeshBuilder::beginSubMesh() {
    // Without triangles since the last start, the current run is reused, so repeated calls add no
    // empty run.
    if (static_cast<int>(indices_.size()) > subMeshStarts_.back()) {
        subMeshStarts_.push_back(static_cast<int>(indices_.size()));
    }
}

MeshPtr MeshBuilder::finish(std::string name) {
    std::vector<SubMesh> subMeshes;
    for (std::size_t i = 0; i < subMeshStarts_.size(); ++i) {
        // Starts {0, 36} with 60 indices give the ranges (0, 36) and (36, 24). A last run that got
        // no triangles is dropped.
        const int end = i + 1 < subMeshStarts_.size() ? subMeshStarts_[i + 1] : static_cast<int>(indices_.size());
        if (end > subMeshStarts_[i]) {
            subMeshes.push_back({subMeshStarts_[i], end - subMeshStarts_[i]});
        }
    }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->setVertices(std::move(positions_));
    mesh->setNormals(std::move(normals_));
    mesh->setUv(std::move(uv_));
    mesh->setColors(std::move(colors_));
    if (subMeshes.size() > 1) {
        mesh->setTriangles(std::move(indices_), std::move(subMeshes));
    } else {
        mesh->setTriangles(std::move(indices_));
    }
    mesh->recalculateBounds();
    // Moved-from vectors have no guaranteed content, so they are cleared explicitly. The starts
    // return to a single 0 because beginSubMesh() reads back() and needs an entry.
    positions_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    subMeshStarts_.assign(1, 0);
    return mesh;
}

} // namespace slime::assets
