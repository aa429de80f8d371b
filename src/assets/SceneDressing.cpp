/*
 * Makes the surroundings of a table scene: a painted wood texture, a bevelled slab, a fading
 * shadow disc and a gradient wall. The texture is registered under its name with a painting
 * function, while the meshes are built directly through a MeshBuilder. The slab sweeps a small
 * edge cross-section around a rounded outline and closes the top with a fan. The shadow and the
 * wall carry their gradients in vertex colours, so their smoothness depends on how many rings or
 * rows they have.
 */
#include "assets/SceneDressing.h"

#include "assets/detail/MeshBuilder.h"

#include "platform/math/Mathf.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace slime::assets {

using platform::Color;
using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kWoodSize = 256;
constexpr int kPlanks = 5;

platform::TexturePtr paintWood() {
    auto texture = std::make_shared<platform::Texture>(std::string(kWoodTexture), kWoodSize, kWoodSize);
    texture->setWrap(platform::TextureWrap::Repeat);
    const Color light{0.99f, 0.88f, 0.71f, 1.0f};
    const Color warm{0.94f, 0.77f, 0.57f, 1.0f};
    for (int y = 0; y < kWoodSize; ++y) {
        // The integer part of v is the plank and the fraction the position across it: row 128
        // gives 2.5, the middle of plank 2.
        const float v = static_cast<float>(y) / kWoodSize * kPlanks;
        const int plank = static_cast<int>(v);
        const float across = v - static_cast<float>(plank);
        const float p = static_cast<float>(plank);
        // Each plank its own tone; a soft groove between planks rather than a hard dark line.
        const float tone = 0.5f + 0.5f * std::sin(p * 2.7f + 0.6f);
        // Zero at a plank's edge and full from 1/30 of its width inward, which is under two pixel
        // rows at this size.
        const float groove = std::min(1.0f, std::min(across, 1.0f - across) * 30.0f);
        for (int x = 0; x < kWoodSize; ++x) {
            // One full turn over the width; the grain uses only whole multiples of u, so its left
            // and right edges meet when the texture repeats.
            const float u = static_cast<float>(x) / kWoodSize * 2.0f * Mathf::kPi;
            // Fine grain lines running along the plank, gently wavering.
            const float g = std::sin((across * 7.0f + 0.35f * std::sin(u + p * 1.7f) + 0.12f * std::sin(u * 3.0f + p)) *
                                     2.0f * Mathf::kPi);
            // Keeps just the crests of the wave, which makes thin lines: g = 0.85 gives 0.5, and
            // anything up to 0.7 gives nothing.
            const float line = std::max(0.0f, (g - 0.7f) / 0.3f);
            Color c = Color::lerp(light, warm, 0.2f + 0.45f * tone);
            c = Color::lerp(c, warm * 0.9f, 0.35f * line);
            // Even in the groove the blend starts at 0.3, so the colour drops to about 0.89 of
            // itself, not to 0.84.
            c = Color::lerp(c * 0.84f, c, 0.3f + 0.7f * groove);
            c.a = 1.0f; // the darkening scaled alpha too
            texture->setPixel(x, y, c);
        }
    }
    return texture;
}

// The rounded rectangle's outline seen from above, counter-clockwise from +x, with outward normals.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

// Returns 4 * (cornerSteps + 1) points, one arc per corner; the straight sides appear when the end
// of one arc is joined to the start of the next. The radius must not exceed either half measure,
// or the corner centres cross over.
std::vector<OutlinePoint> roundedRectangle(float halfWidth, float halfDepth, float radius, int cornerSteps) {
    std::vector<OutlinePoint> out;
    const Vector2 centres[4] = {{halfWidth - radius, halfDepth - radius},
                                {-(halfWidth - radius), halfDepth - radius},
                                {-(halfWidth - radius), -(halfDepth - radius)},
                                {halfWidth - radius, -(halfDepth - radius)}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= cornerSteps; ++i) {
            // Each corner covers a quarter turn: corner 1 at step 3 of 6 gives 135 degrees.
            const float a = (static_cast<float>(corner) + static_cast<float>(i) / cornerSteps) * 0.5f * Mathf::kPi;
            const Vector2 n{std::cos(a), std::sin(a)};
            out.push_back({centres[corner] + n * radius, n});
        }
    }
    return out;
}

} // namespace

void registerDressingTextures() {
    if (!platform::TextureLibrary::contains(kWoodTexture)) {
        platform::TextureLibrary::addLazy(std::string(kWoodTexture), paintWood);
    }
}

platform::MeshPtr makeTableTop(const TableTopDef& table) {
    const float halfWidth = table.width * 0.5f;
    const float halfDepth = table.depth * 0.5f;
    // Capped at half the thickness so the curve ends above the slab's lower edge: a thickness of
    // 0.12 limits a bevel of 0.1 to 0.06.
    const float bevel = std::min(table.bevel, table.thickness * 0.5f);
    const std::vector<OutlinePoint> outline = roundedRectangle(halfWidth, halfDepth, table.cornerRadius, 6);
    // Depends on x and z alone, so the vertical side keeps the texture coordinate of the border
    // above it.
    const auto uvOf = [&](Vector3 p) { return Vector2{p.x / table.width + 0.5f, p.z / table.depth + 0.5f}; };

    // The edge's cross-section, from the top face's border out over the bevel and down the side:
    // (outward offset, height, normal's outward part, normal's up part).
    struct Section {
        float out, y, normalOut, normalUp;
    };
    std::vector<Section> section;
    for (int i = 0; i <= 4; ++i) {
        const float a = 0.5f * Mathf::kPi * static_cast<float>(i) / 4.0f;
        // A quarter circle from flat to vertical: with bevel 0.04, step 0 is (0, 0) facing up,
        // step 2 about (0.028, -0.012), and step 4 (0.04, -0.04) facing outward.
        section.push_back({bevel * std::sin(a), -bevel * (1.0f - std::cos(a)), std::sin(a), std::cos(a)});
    }
    // Shares the outward normal of the last bevel step, so the wall below shades as a flat side.
    section.push_back({bevel, -table.thickness, 1.0f, 0.0f});

    detail::MeshBuilder b;
    const int count = static_cast<int>(outline.size());
    std::vector<int> rows;
    for (const Section& s : section) {
        rows.push_back(b.vertexCount());
        for (const OutlinePoint& o : outline) {
            // The outline is first pulled in by the bevel and then pushed out by the section's
            // offset, so the widest rows land exactly on the requested width and depth. The bevel
            // should stay within the corner radius, or the pulled-in corners fold over.
            const Vector2 inner = o.position - o.normal * bevel;
            const Vector3 p{inner.x + o.normal.x * s.out, s.y, inner.y + o.normal.y * s.out};
            b.vertex(p, Vector3{o.normal.x * s.normalOut, s.normalUp, o.normal.y * s.normalOut}.normalized(), uvOf(p));
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (int j = 0; j < count; ++j) {
            // Wraps the last outline point back to the first, closing the band: with 28 points, j
            // = 27 joins to 0.
            const int k = (j + 1) % count;
            b.quad(rows[r] + j, rows[r] + k, rows[r + 1] + k, rows[r + 1] + j);
        }
    }
    // The flat top: a fan from the middle over the top row.
    const Vector3 middle{0.0f, 0.0f, 0.0f};
    // A fan from the middle covers the whole top because the outline is convex around it. Its
    // border repeats the positions of the first section row, so the top meets the bevel without a
    // gap.
    const int centre = b.vertex(middle, Vector3::up(), uvOf(middle));
    const int top = b.vertexCount();
    for (const OutlinePoint& o : outline) {
        const Vector2 inner = o.position - o.normal * bevel;
        const Vector3 p{inner.x, 0.0f, inner.y};
        b.vertex(p, Vector3::up(), uvOf(p));
    }
    for (int j = 0; j < count; ++j) {
        b.triangle(centre, top + j, top + (j + 1) % count);
    }
    return b.finish("table top");
}

platform::MeshPtr makeContactShadow() {
    constexpr int kSegments = 40;
    constexpr int kRings = 8;
    detail::MeshBuilder b;
    const int centre = b.vertex({0.0f, 0.0f, 0.0f}, Vector3::up(), {0.5f, 0.5f}, Color::white());
    // Minus one marks that there is no inner ring yet: the first ring is fanned to the centre,
    // later ones are joined to the ring before.
    int previous = -1;
    for (int i = 1; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        // A smooth bell: dark and even in the middle, fading to nothing at the rim.
        const float alpha = (1.0f - t * t) * (1.0f - t * t);
        const int first = b.vertexCount();
        for (int j = 0; j < kSegments; ++j) {
            const float phi = 2.0f * Mathf::kPi * static_cast<float>(j) / kSegments;
            const Vector3 p{0.5f * t * std::cos(phi), 0.0f, 0.5f * t * std::sin(phi)};
            b.vertex(p, Vector3::up(), {0.5f + p.x, 0.5f + p.z}, Color{1.0f, 1.0f, 1.0f, alpha});
        }
        for (int j = 0; j < kSegments; ++j) {
            const int k = (j + 1) % kSegments;
            if (previous < 0) {
                b.triangle(centre, first + j, first + k);
            } else {
                b.quad(previous + j, previous + k, first + k, first + j);
            }
        }
        previous = first;
    }
    return b.finish("contact shadow");
}

platform::MeshPtr makeBackdrop(Color top, Color bottom) {
    constexpr int kRows = 8;
    detail::MeshBuilder b;
    const Vector3 facing{0.0f, 0.0f, -1.0f};
    for (int i = 0; i <= kRows; ++i) {
        const float t = static_cast<float>(i) / kRows;
        // A soft glow a little below the middle, as light falls on a wall behind a table.
        const float glow = std::exp(-std::pow((t - 0.4f) / 0.22f, 2.0f)) * 0.35f;
        Color c = Color::lerp(Color::lerp(bottom, top, t), Color::white(), glow);
        // The wall stays opaque whatever alpha the two given colours have.
        c.a = 1.0f;
        b.vertex({-0.5f, t - 0.5f, 0.0f}, facing, {0.0f, t}, c);
        b.vertex({0.5f, t - 0.5f, 0.0f}, facing, {1.0f, t}, c);
    }
    for (int i = 0; i < kRows; ++i) {
        // Row i holds vertices 2i (left) and 2i + 1 (right); the upper pair is listed right to
        // left so the corners run around the quad.
        b.quad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    }
    return b.finish("backdrop");
}

} // namespace slime::assets
