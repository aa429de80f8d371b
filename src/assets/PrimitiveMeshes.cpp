/*
 * Builds unit-sized solids by appending vertices and faces to a local MeshBuilder and returning
 * what its finish call yields. The round shapes are stacks of horizontal rings: ring adds one
 * level and returns an index, and joinRings stitches two such levels, so both must exist first.
 * The box places its own corners face by face instead. The squeeze works on an existing mesh and
 * reads its vertices, so the geometry has to be set before it runs.
 */
#include "assets/PrimitiveMeshes.h"

#include "assets/detail/MeshBuilder.h"

#include "platform/math/Mathf.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace slime::assets {

namespace {

using platform::Mathf;
using platform::Mesh;
using platform::MeshPtr;
using platform::Vector2;
using platform::Vector3;

using detail::cap;
using detail::joinRings;
using detail::MeshBuilder;
using detail::ring;

} // namespace

MeshPtr makeBox() {
    MeshBuilder b;
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (int axis = 0; axis < 3; ++axis) {
        // Cycling the indices picks the two axes that span the face: for axis 1 (up), u is forward
        // and v is right.
        const Vector3 u = axes[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3];
        for (const float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            const Vector3 centre = normal * 0.5f;
            const int a = b.vertex(centre - u * 0.5f - v * 0.5f, normal, {0.0f, 0.0f});
            const int c1 = b.vertex(centre + u * 0.5f - v * 0.5f, normal, {1.0f, 0.0f});
            const int c2 = b.vertex(centre + u * 0.5f + v * 0.5f, normal, {1.0f, 1.0f});
            const int d = b.vertex(centre - u * 0.5f + v * 0.5f, normal, {0.0f, 1.0f});
            b.quad(a, c1, c2, d);
        }
    }
    return b.finish("Cube");
}

MeshPtr makeSphere(int longitude, int latitude) {
    assert(longitude >= 3 && latitude >= 2);
    MeshBuilder b;
    std::vector<int> rows;
    for (int i = 0; i <= latitude; ++i) {
        // Theta runs from 0 at the top pole to pi at the bottom; with 16 bands, row 8 has radius
        // 0.5 and y 0, the equator.
        const float theta = Mathf::kPi * static_cast<float>(i) / static_cast<float>(latitude);
        const float radius = 0.5f * std::sin(theta);
        const float y = 0.5f * std::cos(theta);
        const float v = 1.0f - static_cast<float>(i) / static_cast<float>(latitude);
        rows.push_back(ring(b, longitude, y, radius, Vector3::one() * std::sin(theta), std::cos(theta), v));
    }
    for (int i = 0; i < latitude; ++i) {
        // Rows were added from the top down, so row i + 1 is the lower ring and goes first, as
        // bottom does in makeCylinder.
        joinRings(b, rows[static_cast<std::size_t>(i + 1)], rows[static_cast<std::size_t>(i)], longitude);
    }
    return b.finish("Sphere");
}

MeshPtr makeCapsule(int longitude, int capBands) {
    assert(longitude >= 3 && capBands >= 1);
    MeshBuilder b;
    std::vector<int> rows;
    // Top half sphere from the pole down to its equator, then the bottom one from its equator on; the
    // gap between the two equators is the cylinder.
    for (int half = 0; half < 2; ++half) {
        const float centreY = half == 0 ? 0.5f : -0.5f;
        for (int i = 0; i <= capBands; ++i) {
            // The second half continues the angle where the first stopped, so a quarter turn
            // occurs twice: with 8 bands, once at y 0.5 and once at y -0.5.
            const float theta =
                0.5f * Mathf::kPi * static_cast<float>(half * capBands + i) / static_cast<float>(capBands);
            const float radius = 0.5f * std::sin(theta);
            const float y = centreY + 0.5f * std::cos(theta);
            rows.push_back(
                ring(b, longitude, y, radius, Vector3::one() * std::sin(theta), std::cos(theta), (y + 1.0f) * 0.5f));
        }
    }
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        joinRings(b, rows[i + 1], rows[i], longitude);
    }
    return b.finish("Capsule");
}

MeshPtr makeCylinder(int longitude) {
    assert(longitude >= 3);
    MeshBuilder b;
    const int bottom = ring(b, longitude, -1.0f, 0.5f, Vector3::one(), 0.0f, 0.0f);
    const int top = ring(b, longitude, 1.0f, 0.5f, Vector3::one(), 0.0f, 1.0f);
    joinRings(b, bottom, top, longitude);
    cap(b, longitude, 1.0f, 0.5f, 1.0f);
    cap(b, longitude, -1.0f, 0.5f, -1.0f);
    return b.finish("Cylinder");
}

int addSqueezeBlendShape(Mesh& mesh, std::string name, float amount) {
    std::vector<Vector3> deltas;
    deltas.reserve(mesh.vertices().size());
    for (const Vector3& v : mesh.vertices()) {
        // At full weight x becomes x * (1 - amount): with amount 0.5, 0.4 moves to 0.2. Deltas
        // follow the mesh's vertex order, one per vertex.
        deltas.push_back(Vector3{-v.x * amount, 0.0f, -v.z * amount});
    }
    return mesh.addBlendShape(std::move(name), std::move(deltas));
}

} // namespace slime::assets
