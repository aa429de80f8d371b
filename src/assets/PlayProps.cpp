#include "assets/PlayProps.h"

#include "assets/LatheMesh.h"
#include "assets/PrimitiveMeshes.h"
#include "assets/detail/MeshBuilder.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <cmath>
#include <string>
#include <vector>

namespace slime::assets {

using platform::Color;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Color kSkin{1.0f, 0.84f, 0.72f, 1.0f};
constexpr Color kNail{1.0f, 0.72f, 0.78f, 1.0f};
constexpr Color kMagnetRed{0.93f, 0.22f, 0.3f, 1.0f};
constexpr Color kSilver{0.9f, 0.92f, 0.97f, 1.0f};
constexpr Color kRim{1.0f, 0.98f, 0.95f, 1.0f};
constexpr Color kWood{0.86f, 0.64f, 0.42f, 1.0f};

// One primitive placed in a prop: scaled, turned and moved, all its vertices one colour.
struct Piece {
    Vector3 position;
    Vector3 scale = Vector3::one();
    Vector3 euler;
    Color color = Color::white();
};

void append(detail::MeshBuilder& b, const platform::Mesh& mesh, const Piece& piece) {
    const Quaternion turn = Quaternion::euler(piece.euler);
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uv = mesh.uv();
    const int first = b.vertexCount();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = turn * Vector3::scale(vertices[i], piece.scale) + piece.position;
        // Normals of a stretched shape lean away from the stretch: scale by the inverse.
        const Vector3 n = normals[i];
        const Vector3 bent{n.x / piece.scale.x, n.y / piece.scale.y, n.z / piece.scale.z};
        b.vertex(p, (turn * bent).normalized(), uv.empty() ? Vector2{} : uv[i], piece.color);
    }
    const auto& triangles = mesh.triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        b.triangle(first + triangles[t], first + triangles[t + 1], first + triangles[t + 2]);
    }
}

// A finger: a capsule from its knuckle at `base` hanging straight down `length`, its tip a rosy nail.
void appendFinger(detail::MeshBuilder& b, const platform::Mesh& capsule, const platform::Mesh& sphere, Vector3 base,
                  float length, float width, float tilt) {
    const Quaternion lean = Quaternion::euler({0.0f, 0.0f, tilt});
    const Vector3 middle = base + lean * Vector3{0.0f, -length * 0.5f, 0.0f};
    append(b, capsule, {middle, {width, length * 0.5f, width}, {0.0f, 0.0f, tilt}, kSkin});
    const Vector3 tip = base + lean * Vector3{0.0f, -length + width * 0.45f, 0.0f};
    append(b, sphere,
           {tip + Vector3{0.0f, 0.0f, -width * 0.32f},
            {width * 0.7f, width * 0.55f, width * 0.4f},
            {0.0f, 0.0f, tilt},
            kNail});
}

} // namespace

platform::MeshPtr makePokeHand(int fingers, Color sleeve) {
    fingers = platform::Mathf::clamp(fingers, 1, 4);
    const platform::MeshPtr sphere = makeSphere(20, 14);
    const platform::MeshPtr capsule = makeCapsule(16, 6);
    const platform::MeshPtr cylinder = makeCylinder(24);
    detail::MeshBuilder b;
    constexpr float kFinger = 0.055f;
    constexpr float kKnuckleY = 0.17f;
    // The palm, a soft flattened ball above the fingers, and the sleeve with its cuff above that.
    append(b, *sphere, {{0.0f, 0.27f, 0.0f}, {0.27f, 0.25f, 0.13f}, {}, kSkin});
    append(b, *cylinder, {{0.0f, 0.42f, 0.0f}, {0.23f, 0.03f, 0.16f}, {}, kRim});
    append(b, *cylinder, {{0.0f, 0.62f, 0.0f}, {0.25f, 0.18f, 0.18f}, {}, sleeve});
    append(b, *sphere, {{0.0f, 0.8f, 0.0f}, {0.25f, 0.08f, 0.18f}, {}, sleeve});
    // The thumb rests across the front of the palm unless the whole hand presses.
    if (fingers < 4) {
        append(b, *capsule, {{-0.06f, 0.2f, -0.06f}, {0.06f, 0.055f, 0.06f}, {0.0f, 0.0f, -60.0f}, kSkin});
    } else {
        appendFinger(b, *capsule, *sphere, {-0.13f, 0.26f, 0.0f}, 0.13f, kFinger * 1.1f, -35.0f);
    }
    // Four finger places from the index side (x < 0) to the little finger; the pointing ones hang
    // down from the index on, the others curl under the palm.
    const float xs[4] = {-0.075f, -0.025f, 0.025f, 0.075f};
    for (int i = 0; i < 4; ++i) {
        const Vector3 knuckle{xs[i], kKnuckleY, 0.0f};
        const bool pointing = i < fingers;
        if (pointing) {
            const float length = i == 0 || i == 1 ? 0.17f : 0.15f;
            const float spread = fingers == 1 ? 0.0f : (static_cast<float>(i) - (fingers - 1) * 0.5f) * 6.0f;
            appendFinger(b, *capsule, *sphere, knuckle, length, kFinger, spread);
        } else {
            append(b, *sphere, {knuckle + Vector3{0.0f, -0.01f, -0.03f}, {kFinger * 1.05f, 0.07f, 0.08f}, {}, kSkin});
        }
    }
    return b.finish("poke hand " + std::to_string(fingers));
}

platform::MeshPtr makeHorseshoeMagnet() {
    detail::MeshBuilder b;
    constexpr float kArc = 0.13f;  // radius of the arc's centre line
    constexpr float kTube = 0.05f; // radius of the bar
    constexpr int kAround = 18;
    constexpr int kAlong = 24;
    // The arc over the top: a half torus in the xy plane.
    std::vector<int> rings;
    for (int j = 0; j <= kAlong; ++j) {
        const float angle = platform::Mathf::kPi * static_cast<float>(j) / kAlong;
        const Vector3 out{std::cos(angle), std::sin(angle), 0.0f};
        const Vector3 centre = out * kArc;
        rings.push_back(b.vertexCount());
        for (int k = 0; k <= kAround; ++k) {
            const float turn = 2.0f * platform::Mathf::kPi * static_cast<float>(k) / kAround;
            const Vector3 normal = out * std::cos(turn) + Vector3::forward() * std::sin(turn);
            b.vertex(centre + normal * kTube, normal, {static_cast<float>(k) / kAround, static_cast<float>(j) / kAlong},
                     kMagnetRed);
        }
    }
    for (int j = 0; j < kAlong; ++j) {
        for (int k = 0; k < kAround; ++k) {
            b.quad(rings[j] + k, rings[j] + k + 1, rings[j + 1] + k + 1, rings[j + 1] + k);
        }
    }
    // The legs down from the arc's ends, and their silver poles.
    const platform::MeshPtr cylinder = makeCylinder(kAround);
    constexpr float kLeg = kMagnetPoleDepth - 0.08f;
    for (const float x : {-kArc, kArc}) {
        append(b, *cylinder, {{x, -kLeg * 0.5f, 0.0f}, {2 * kTube, kLeg * 0.5f, 2 * kTube}, {}, kMagnetRed});
        append(b, *cylinder, {{x, -kLeg - 0.04f, 0.0f}, {2 * kTube + 0.004f, 0.04f, 2 * kTube + 0.004f}, {}, kSilver});
    }
    return b.finish("horseshoe magnet");
}

platform::MeshPtr makeRacket(Color face) {
    detail::MeshBuilder b;
    const platform::MeshPtr cylinder = makeCylinder(48);
    const platform::MeshPtr capsule = makeCapsule(16, 6);
    // The face and its rim, flat, their underside at y = 0.
    append(b, *cylinder, {{0.0f, 0.012f, 0.0f}, {0.46f, 0.012f, 0.46f}, {}, kRim});
    append(b, *cylinder, {{0.0f, 0.03f, 0.0f}, {0.42f, 0.008f, 0.42f}, {}, face});
    // The neck and the grip, out to the right of the face and rising a little, where a hand holds it.
    constexpr float kHandleTurn = -70.0f; // the capsules' length (y) turned toward +x, 20 degrees up
    const Vector3 along = Quaternion::euler({0.0f, 0.0f, kHandleTurn}) * Vector3::up();
    const Vector3 edge{0.22f, 0.02f, 0.0f};
    append(b, *capsule, {edge + along * 0.07f, {0.055f, 0.07f, 0.04f}, {0.0f, 0.0f, kHandleTurn}, kWood});
    append(b, *capsule, {edge + along * 0.25f, {0.075f, 0.11f, 0.075f}, {0.0f, 0.0f, kHandleTurn}, face});
    return b.finish("racket");
}

platform::MeshPtr makeSlimeStrand() {
    constexpr int kPoints = 13;
    constexpr int kSegments = 32;
    // Both shapes walk up the outside from the foot's rim to the top on the axis, point for point.
    std::vector<Vector2> low;
    std::vector<Vector2> tall;
    for (int i = 0; i < kPoints; ++i) {
        const float t = static_cast<float>(i) / (kPoints - 1);
        // Low: a soft lens 0.24 across and 0.04 tall.
        const float angle = t * platform::Mathf::kPi * 0.5f;
        low.push_back({0.12f * std::cos(angle), 0.04f * std::sin(angle)});
        // Tall: wide at the foot, a narrow waist, a cap that widens where it sticks to the racket.
        const float waist = 0.035f + 0.085f * std::pow(std::abs(2.0f * t - 1.0f), 1.6f);
        const float radius = i == kPoints - 1 ? 0.0f : waist * (t > 0.85f ? (1.0f - t) / 0.15f : 1.0f);
        tall.push_back({radius, kStrandHeight * platform::Mathf::smoothStep(0.0f, 1.0f, t)});
    }
    low.back().x = 0.0f;
    platform::MeshPtr mesh = makeSmoothLathe("slime strand", low, kSegments);
    const platform::MeshPtr stretched = makeSmoothLathe("slime strand stretched", tall, kSegments);
    std::vector<Vector3> deltaVertices(mesh->vertices().size());
    std::vector<Vector3> deltaNormals(mesh->vertices().size());
    for (std::size_t i = 0; i < deltaVertices.size(); ++i) {
        deltaVertices[i] = stretched->vertices()[i] - mesh->vertices()[i];
        deltaNormals[i] = stretched->normals()[i] - mesh->normals()[i];
    }
    mesh->addBlendShape("stretched", std::move(deltaVertices), std::move(deltaNormals));
    return mesh;
}

} // namespace slime::assets
