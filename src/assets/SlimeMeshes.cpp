#include "assets/SlimeMeshes.h"

#include "assets/LatheMesh.h"
#include "assets/PrimitiveMeshes.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <vector>

namespace slime::assets {

using platform::Color;
using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Color kTubBody{0.96f, 0.96f, 1.0f, 1.0f};
constexpr Color kTubLip = Color::white();

// The inner wall's radius at height y, for the slime to fit.
float innerRadius(const TubDef& tub, float y) {
    const float foot = tub.radius * 0.88f; // the wall tapers in toward the foot
    return foot + (tub.radius - foot) * (y / tub.height) - tub.wall;
}

// Where the slime's surface meets the wall: a little below the lip.
float slimeEdgeHeight(const TubDef& tub) {
    return tub.height * 0.78f;
}

// Low-frequency lumps from a seed: a few tilted waves, the same for a seed on every run.
struct Lumps {
    explicit Lumps(std::uint32_t seed) {
        std::uint32_t state = seed * 2654435761u + 12345u;
        const auto next = [&state]() {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
        };
        for (Wave& w : waves) {
            w.axis = Vector3{next() - 0.5f, next() - 0.5f, next() - 0.5f}.normalized();
            w.frequency = 2.0f + 3.0f * next();
            w.phase = next() * 2.0f * Mathf::kPi;
        }
    }
    float at(Vector3 direction) const {
        float sum = 0.0f;
        for (const Wave& w : waves) {
            sum += std::sin(Vector3::dot(direction, w.axis) * w.frequency + w.phase);
        }
        return sum / static_cast<float>(std::size(waves));
    }
    struct Wave {
        Vector3 axis;
        float frequency;
        float phase;
    };
    Wave waves[4];
};

} // namespace

platform::MeshPtr makeSlimeTub(const TubDef& tub) {
    const float foot = 0.03f;
    const float lip = tub.wall * 0.5f;
    const float outerFoot = tub.radius * 0.88f;
    std::vector<ProfilePoint> profile;
    profile.push_back({{0.0f, 0.0f}, false, kTubBody});
    appendArc(profile, {outerFoot - foot, foot}, foot, -90.0f, 0.0f, 4, kTubBody);
    // Up the outer wall to the lip, over it, and down the inner wall to the floor.
    profile.push_back({{tub.radius, tub.height - lip}, false, kTubBody});
    appendArc(profile, {tub.radius - lip, tub.height - lip}, lip, 0.0f, 180.0f, 8, kTubLip);
    profile.push_back({{innerRadius(tub, tub.wall), tub.wall}, true, kTubBody});
    profile.push_back({{0.0f, tub.wall}, false, kTubBody});
    return makeLathe("slime tub", profile, tub.segments);
}

platform::MeshPtr makeTubSlime(const TubDef& tub, int rings) {
    const float edgeY = slimeEdgeHeight(tub);
    const float edgeR = innerRadius(tub, edgeY) + 0.002f; // tucked into the wall: no seam of light
    const float dome = tub.height * 0.12f;
    std::vector<Vector2> profile;
    // From just under the edge up the wall, then inward over the top to the axis: the outside
    // of the surface is on the right of that walk, so the top faces up.
    profile.push_back({edgeR, edgeY - tub.height * 0.08f});
    for (int i = rings; i >= 0; --i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        // A rounded meniscus at the wall and a soft dome in the middle.
        const float rise = dome * (1.0f - t * t) + tub.height * 0.04f * std::sqrt(std::max(0.0f, 1.0f - t));
        profile.push_back({edgeR * t, edgeY + rise});
    }
    return makeSmoothLathe("tub slime", profile, tub.segments);
}

platform::MeshPtr makeSlimePiece(std::uint32_t seed, float size) {
    constexpr int kBands = 12;
    std::vector<Vector2> profile;
    for (int i = 0; i <= kBands; ++i) {
        const float theta = Mathf::kPi * (1.0f - static_cast<float>(i) / static_cast<float>(kBands));
        profile.push_back({0.5f * std::sin(theta), 0.5f * std::cos(theta)});
    }
    const Lumps lumps(seed);
    return makeSmoothLathe("slime piece", profile, 20, [&lumps, size](Vector3 v) {
        const Vector3 direction = v.normalized();
        Vector3 p = v * (1.0f + 0.22f * lumps.at(direction));
        // Squat, sagging onto the table with a flat underside.
        p.y = std::max(p.y, -0.3f);
        p.y = (p.y + 0.3f) * 0.62f;
        const float spread = 1.0f + 0.25f * (1.0f - std::min(p.y / 0.5f, 1.0f));
        return Vector3{p.x * spread, p.y, p.z * spread} * size;
    });
}

platform::MeshPtr makePopBubble() {
    std::vector<ProfilePoint> profile;
    const float base = 0.14f;
    const float edge = 0.07f;
    profile.push_back({{0.0f, 0.0f}});
    appendArc(profile, {0.5f - edge, edge}, edge, -90.0f, 90.0f, 8);
    // Across the base's top to the bubble's foot, a soft crease, then up over the bubble to the axis.
    const std::size_t foot = profile.size();
    appendArc(profile, {0.0f, base}, 0.3f, 0.0f, 90.0f, 10);
    profile[foot].crease = true;
    // Centred on its middle, so a spinner turns it in place.
    for (ProfilePoint& p : profile) {
        p.position.y -= 0.22f;
    }
    return makeLathe("pop bubble", profile, 32);
}

platform::MeshPtr makePopBall(Color a, Color b, int stripes) {
    platform::MeshPtr ball = makeSphere(24, 16);
    ball->setName("pop ball");
    std::vector<Color> colors;
    colors.reserve(ball->vertices().size());
    for (const Vector3& v : ball->vertices()) {
        const float turn = (std::atan2(v.z, v.x) + Mathf::kPi) / (2.0f * Mathf::kPi);
        const int stripe = static_cast<int>(turn * static_cast<float>(stripes)) % stripes;
        colors.push_back(stripe % 2 == 0 ? a : b);
    }
    ball->setColors(std::move(colors));
    return ball;
}

} // namespace slime::assets
