#include "assets/CoveredSlime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace slime::assets {

namespace {

// A ring of pieces at `fraction` of the dome's radius.
struct Ring {
    float fraction;
    int count;
    float size; // in dome radii
};
// Rim, middle and crown: each ring's pieces a little wider than the gap between their centres.
constexpr Ring kRings[] = {{0.9f, 13, 0.46f}, {0.64f, 10, 0.44f}, {0.34f, 6, 0.42f}, {0.0f, 1, 0.44f}};

// The dome's height at fraction t of its radius: the superellipse the dome's profile follows.
float surfaceHeight(const SlimeDomeDef& dome, float t) {
    const float p = std::max(dome.flatness, 1.0f);
    return dome.height * std::pow(std::max(0.0f, 1.0f - std::pow(std::min(t, 1.0f), p)), 1.0f / p);
}

} // namespace

std::vector<CoverPiece> coverPieces(const SlimeDomeDef& dome, int shapes) {
    std::vector<CoverPiece> out;
    const int kinds = std::max(shapes, 1);
    std::uint32_t next = 0;
    int ringIndex = 0;
    for (const Ring& ring : kRings) {
        const float r = ring.fraction * dome.radius;
        // The surface's slope here, from the height a little further in and out.
        const float dt = 0.05f;
        const float slope = (surfaceHeight(dome, ring.fraction - dt) - surfaceHeight(dome, ring.fraction + dt)) /
                            (2.0f * dt * dome.radius);
        const float tilt = ring.count == 1 ? 0.0f : std::atan(slope) * 180.0f / std::numbers::pi_v<float>;
        // Rings are turned against each other so pieces of one cover the gaps of the next.
        const float offset = ringIndex % 2 == 0 ? 0.0f : 0.5f;
        for (int i = 0; i < ring.count; ++i) {
            const float turn = (static_cast<float>(i) + offset) / static_cast<float>(ring.count);
            const float angle = turn * 2.0f * std::numbers::pi_v<float>;
            CoverPiece piece;
            // Sunk a little into the surface, so no piece hovers over the slime it covers.
            const float sink = 0.2f * ring.size * dome.radius * 0.3f;
            piece.position = {std::sin(angle) * r, std::max(0.0f, surfaceHeight(dome, ring.fraction) - sink),
                              std::cos(angle) * r};
            piece.euler = {tilt, turn * 360.0f, 0.0f};
            piece.size = ring.size * dome.radius;
            piece.seed = next++ % static_cast<std::uint32_t>(kinds);
            out.push_back(piece);
        }
        ++ringIndex;
    }
    return out;
}

} // namespace slime::assets
