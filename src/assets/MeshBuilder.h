#pragma once

// Collects vertices and triangles for the procedural meshes of src/assets. Every triangle is wound so
// its face normal agrees with its corners' normals (the front face is the clockwise side, Mesh.h), so
// shape code only says which corners make a face, never in which order; triangles that collapse to a
// line or a point (a ring at a pole, a profile point on the axis) are dropped. beginSubMesh() starts a
// new run of triangles that a MeshRenderer draws with its next material.

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"

#include <string>
#include <vector>

namespace slime::assets {

class MeshBuilder {
public:
    /// Adds a white vertex and returns its index.
    int vertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv = {});
    /// Adds a vertex of this colour and returns its index.
    int vertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv, platform::Color color);
    /// Adds the triangle wound to face along its corners' normals; a collapsed one is skipped.
    void triangle(int a, int b, int c);
    /// Two triangles a-b-c and a-c-d.
    void quad(int a, int b, int c, int d);
    /// A facet with its own three vertices and a flat normal, wound to face away from `inside`.
    void flatTriangle(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 inside);
    /// Copies another builder's vertices and triangles through `matrix` (normals through its rotation
    /// and scale, renormalised) into the current sub-mesh.
    void append(const MeshBuilder& other, const platform::Matrix4x4& matrix);
    /// Ends the current sub-mesh (if it has triangles) and starts the next.
    void beginSubMesh();
    /// Vertices so far.
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    /// Makes the mesh: its vertex colours, bounds computed, one sub-mesh per beginSubMesh() run.
    platform::MeshPtr finish(std::string name);

private:
    std::vector<platform::Vector3> positions_;
    std::vector<platform::Vector3> normals_;
    std::vector<platform::Vector2> uv_;
    std::vector<platform::Color> colors_;
    std::vector<int> indices_;
    std::vector<int> subMeshStarts_{0};
};

} // namespace slime::assets
