#pragma once

// The mesh assets' shared builder (internal to src/assets): collects vertices and triangles and winds
// every triangle so its face normal agrees with its corners' normals, so shape code only says which
// corners make a face, never in which order. Rings of vertices around the y axis are the common
// piece of spheres, capsules, cylinders and every surface of revolution.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshFilter.h"

#include <string>
#include <vector>

namespace slime::assets::detail {

class MeshBuilder {
public:
    /// Adds a white vertex; returns its index.
    int vertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv);
    /// Adds a vertex of this colour; returns its index.
    int vertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv, platform::Color color);
    /// A triangle facing the way its corners' normals point; collapsed ones (a pole) are dropped.
    void triangle(int a, int b, int c);
    /// Two triangles a-b-c and a-c-d.
    void quad(int a, int b, int c, int d);
    /// Number of vertices so far.
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    /// The mesh, with bounds computed; the builder is left empty.
    platform::MeshPtr finish(std::string name);

private:
    std::vector<platform::Vector3> positions_;
    std::vector<platform::Vector3> normals_;
    std::vector<platform::Vector2> uv_;
    std::vector<platform::Color> colors_;
    std::vector<int> indices_;
};

/// One ring of `longitude` + 1 vertices (the seam repeated for the uv) at height y and radius r, with
/// normals (cos * normalScale.x, normalY, sin * normalScale.z) normalised; returns the first index.
int ring(MeshBuilder& b, int longitude, float y, float radius, platform::Vector3 normalScale, float normalY, float v,
         platform::Color color = platform::Color::white());
/// Quads between two rings made by ring() with the same longitude.
void joinRings(MeshBuilder& b, int lower, int upper, int longitude);
/// A flat disc at height y facing up (facing 1) or down (-1).
void cap(MeshBuilder& b, int longitude, float y, float radius, float facing);

} // namespace slime::assets::detail
