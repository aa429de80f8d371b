/*
 * Builds surfaces of revolution from rows of vertices around the y axis. ring() appends a row to
 * the caller's MeshBuilder and returns its first index, joinRings() turns two such indices into a
 * band of quads, and cap() adds a disc with vertices of its own. The index arithmetic needs
 * vertex() to hand out consecutive numbers.
 */
#include "assets/detail/MeshBuilder.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace slime::assets::detail {

using platform::Color;
using platform::Mathf;
using platform::Vector3;

int ring(MeshBuilder& b, int longitude, float y, float radius, Vector3 normalScale, float normalY, float v,
         Color color) {
    int first = -1;
    for (int j = 0; j <= longitude; ++j) {
        // The modulo puts the last vertex at exactly the angle of the first, so the seam closes
        // without a rounding gap while u still runs on to 1. longitude must be at least 1.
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
