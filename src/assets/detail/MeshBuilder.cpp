#include "assets/detail/MeshBuilder.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <memory>
#include <utility>

namespace slime::assets::detail {

using platform::Color;
using platform::Mathf;
using platform::Mesh;
using platform::MeshPtr;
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
    return static_cast<int>(positions_.size()) - 1;
}

void MeshBuilder::triangle(int a, int b, int c) {
    const auto pa = positions_[static_cast<std::size_t>(a)];
    const Vector3 face =
        Vector3::cross(positions_[static_cast<std::size_t>(b)] - pa, positions_[static_cast<std::size_t>(c)] - pa);
    if (face.sqrMagnitude() < 1e-14f) {
        return; // the collapsed triangles at a sphere's poles
    }
    const Vector3 wanted = normals_[static_cast<std::size_t>(a)] + normals_[static_cast<std::size_t>(b)] +
                           normals_[static_cast<std::size_t>(c)];
    if (Vector3::dot(face, wanted) < 0.0f) {
        std::swap(b, c);
    }
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

MeshPtr MeshBuilder::finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->setVertices(std::move(positions_));
    mesh->setNormals(std::move(normals_));
    mesh->setUv(std::move(uv_));
    mesh->setColors(std::move(colors_));
    mesh->setTriangles(std::move(indices_));
    mesh->recalculateBounds();
    positions_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    return mesh;
}

int ring(MeshBuilder& b, int longitude, float y, float radius, Vector3 normalScale, float normalY, float v,
         Color color) {
    int first = -1;
    for (int j = 0; j <= longitude; ++j) {
        const float phi = 2.0f * Mathf::kPi * static_cast<float>(j % longitude) / static_cast<float>(longitude);
        const float c = std::cos(phi);
        const float s = std::sin(phi);
        const Vector3 normal = Vector3{c * normalScale.x, normalY, s * normalScale.z}.normalized();
        const int index = b.vertex({c * radius, y, s * radius}, normal, {static_cast<float>(j) / longitude, v}, color);
        if (first < 0) {
            first = index;
        }
    }
    return first;
}

void joinRings(MeshBuilder& b, int lower, int upper, int longitude) {
    for (int j = 0; j < longitude; ++j) {
        b.quad(lower + j, lower + j + 1, upper + j + 1, upper + j);
    }
}

void cap(MeshBuilder& b, int longitude, float y, float radius, float facing) {
    const int centre = b.vertex({0.0f, y, 0.0f}, {0.0f, facing, 0.0f}, {0.5f, 0.5f});
    for (int j = 0; j < longitude; ++j) {
        const float phi = 2.0f * Mathf::kPi * static_cast<float>(j) / static_cast<float>(longitude);
        b.vertex({std::cos(phi) * radius, y, std::sin(phi) * radius}, {0.0f, facing, 0.0f},
                 {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    for (int j = 0; j < longitude; ++j) {
        b.triangle(centre, centre + 1 + j, centre + 1 + (j + 1) % longitude);
    }
}

} // namespace slime::assets::detail
