/*
 * Paints ten pictures from signed distance shapes and registers a painter for each under its
 * resource name. A painter fills shapes on a SpritePainter canvas, later fills over earlier ones.
 * Three of them hand the canvas to compose(), which lays it over a background computed per pixel;
 * the others turn it into a texture directly and so keep its transparency. Scattered pieces get
 * their places from spot(), which holds no state, so no picture depends on the order in which they
 * are painted.
 */
#include "assets/simulator/ScreenPictures.h"

#include "assets/SpritePainter.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace slime::assets {
namespace {

using platform::Color;
using platform::TexturePtr;
using platform::Vector2;

constexpr int kPicture = 256;
// The icon painters write their coordinates as plain numbers for a canvas of 128, so another value
// here would not scale the icons, only change the canvas around them.
constexpr int kIcon = 128;

// A picture with a background worked out per pixel and shapes painted over it: the shapes are painted
// on a clear canvas, then laid over the background in one pass.
TexturePtr compose(const std::string& name, int size, Color (*background)(float u, float v),
                   const SpritePainter& shapes) {
    // The canvas must be size x size, because one byte index i serves both its pixels and the
    // result's.
    const TexturePtr top = shapes.toTexture(name);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    const std::vector<std::uint8_t>& over = top->pixels();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + x) * 4;
            // The half steps sample the background at pixel centres, which keeps u and v strictly
            // between 0 and 1; rainbowBands() relies on that.
            const Color bg = background((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                                        (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            const float a = over[i + 3] / 255.0f;
            const float channels[3] = {bg.r, bg.g, bg.b};
            for (int c = 0; c < 3; ++c) {
                // The shape's colour is weighted by its alpha here, so the canvas pixels are read
                // as straight, not premultiplied, colour. Where nothing was painted a is 0 and the
                // background stays as it is.
                const float v = channels[c] * (1 - a) + (over[i + c] / 255.0f) * a;
                rgba[i + c] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            }
            // The result is opaque throughout, so a picture that needs see-through parts can't go
            // through compose().
            rgba[i + 3] = 255;
        }
    }
    return std::make_shared<platform::Texture>(name, size, size, std::move(rgba));
}

// A pastel rainbow in diagonal bands.
Color rainbowBands(float u, float v) {
    static constexpr std::array<Color, 6> kBands = {{{1.0f, 0.62f, 0.70f, 1},
                                                     {1.0f, 0.80f, 0.55f, 1},
                                                     {1.0f, 0.95f, 0.55f, 1},
                                                     {0.62f, 0.93f, 0.68f, 1},
                                                     {0.58f, 0.80f, 1.0f, 1},
                                                     {0.78f, 0.65f, 1.0f, 1}}};
    // With u + v below 2, t stays below 6 and band is 0 to 5; the modulo below matters for the
    // last band, whose seam blends back to the first colour. The blend fills the last fifth of a
    // band: u + v = 0.95 gives t = 2.85, band 2 and f = 0.85, so a quarter of the way to colour 3.
    const float t = (u + v) * 3.0f;
    const int band = static_cast<int>(std::floor(t));
    const float f = t - static_cast<float>(band);
    const Color a = kBands[static_cast<std::size_t>(band % 6)];
    const Color b = kBands[static_cast<std::size_t>((band + 1) % 6)];
    // Soft seams between the bands.
    return Color::lerp(a, b, std::clamp((f - 0.8f) * 5.0f, 0.0f, 1.0f));
}

Color nightSky(float, float v) {
    return Color::lerp({1.0f, 0.70f, 0.85f, 1}, {0.45f, 0.35f, 0.85f, 1}, v);
}

// The sine makes about one full wave over the width, so the tint shifts sideways and is nearly
// equal again at the left and right edges.
Color garden(float u, float v) {
    return Color::lerp({0.55f, 0.90f, 0.70f, 1}, {0.80f, 0.97f, 0.80f, 1}, 0.5f * v + 0.2f * std::sin(u * 6.28f));
}

// Scattered places, the same in every run.
Vector2 spot(int i, int salt, float size) {
    // Multiplies and adds in unsigned arithmetic, where overflow wraps by definition. salt gives
    // each set of pieces its own places: 1 sprinkles, 2 stars, 3 dots, 4 flowers. For i = 0 and
    // salt = 1, h is 40503, so x is 0.531 and y is 0.002, which on a canvas of 256 is about (135,
    // 15.8).
    const auto h = static_cast<std::uint32_t>(i * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u);
    const float x = static_cast<float>((h >> 4) % 1000u) / 1000.0f;
    const float y = static_cast<float>((h >> 14) % 1000u) / 1000.0f;
    // Places lie between 6% and 94% of the size, a margin of about 15 units on a canvas of 256.
    return {size * (0.06f + 0.88f * x), size * (0.06f + 0.88f * y)};
}

TexturePtr candyRainbow() {
    const float s = kPicture;
    SpritePainter p(kPicture, kPicture);
    static constexpr std::array<Color, 4> kSprinkles = {
        {{1.0f, 1.0f, 1.0f, 1}, {1.0f, 0.35f, 0.6f, 1}, {0.3f, 0.6f, 1.0f, 1}, {1.0f, 0.75f, 0.2f, 1}}};
    for (int i = 0; i < 40; ++i) {
        const Vector2 c = spot(i, 1, s);
        const float a = static_cast<float>(i) * 0.9f;
        // d is half the sprinkle, so it is 12 units long between its end points and turned 0.9
        // radians further than the one before. Its reach from c is less than spot()'s margin, so
        // no sprinkle is cropped.
        const Vector2 d{6.0f * std::cos(a), 6.0f * std::sin(a)};
        p.fill([=](Vector2 q) { return sdf::segment(q, c - d, c + d, 2.6f); },
               kSprinkles[static_cast<std::size_t>(i) % kSprinkles.size()]);
    }
    return compose("Textures/asmr0", kPicture, rainbowBands, p);
}

TexturePtr starrySky() {
    const float s = kPicture;
    SpritePainter p(kPicture, kPicture);
    // A crescent moon: a disc less a shifted disc.
    p.fill(
        [=](Vector2 q) {
            // The larger of one distance and the negated other is negative only inside the first
            // disc and outside the second.
            return std::max(sdf::circle(q, {s * 0.72f, s * 0.74f}, 34), -sdf::circle(q, {s * 0.79f, s * 0.79f}, 30));
        },
        {1.0f, 0.93f, 0.6f, 1});
    for (int i = 0; i < 18; ++i) {
        const Vector2 c = spot(i, 2, s);
        // A star reaches at most 12 units from its centre and the moon 34, so a distance of 50
        // keeps them apart. Skipping one leaves the other stars in place, since spot() depends on
        // i alone.
        if ((c - Vector2{s * 0.72f, s * 0.74f}).magnitude() < 50) {
            continue;
        }
        const float r = i % 3 == 0 ? 12.0f : 7.0f;
        // The points are worked out once, not for each pixel, and copies of the lambda share them
        // through the pointer.
        auto points = std::make_shared<std::vector<Vector2>>(sdf::starPoints(c, 5, r, r * 0.45f));
        p.fill([points](Vector2 q) { return sdf::polygon(q, *points); }, {1.0f, 0.84f, 0.3f, 1});
    }
    for (int i = 0; i < 30; ++i) {
        const Vector2 c = spot(i, 3, s);
        p.fill([=](Vector2 q) { return sdf::circle(q, c, 1.8f); }, {1, 1, 1, 0.9f});
    }
    return compose("Textures/asmr1", kPicture, nightSky, p);
}

void flower(SpritePainter& p, Vector2 c, float r, Color petals) {
    for (int k = 0; k < 5; ++k) {
        // Starts at a quarter turn and steps by a fifth of a full one, so the first petal points
        // along +y.
        const float a = 1.5708f + static_cast<float>(k) * 1.2566f;
        const Vector2 at = c + Vector2{std::cos(a), std::sin(a)} * (r * 0.6f);
        p.fill([=](Vector2 q) { return sdf::circle(q, at, r * 0.45f); }, petals);
    }
    // The petals begin 0.15 r from the middle, and this disc of 0.35 r, painted last, closes the
    // gap between them.
    p.fill([=](Vector2 q) { return sdf::circle(q, c, r * 0.35f); }, {1.0f, 0.85f, 0.3f, 1});
}

TexturePtr flowerGarden() {
    const float s = kPicture;
    SpritePainter p(kPicture, kPicture);
    static constexpr std::array<Color, 3> kPetals = {
        {{1.0f, 0.55f, 0.75f, 1}, {1.0f, 1.0f, 1.0f, 1}, {0.75f, 0.6f, 1.0f, 1}}};
    for (int i = 0; i < 14; ++i) {
        flower(p, spot(i, 4, s), i % 2 == 0 ? 26.0f : 18.0f, kPetals[static_cast<std::size_t>(i) % kPetals.size()]);
    }
    return compose("Textures/asmr2", kPicture, garden, p);
}

TexturePtr previewRing() {
    const float s = kPicture;
    const Vector2 c{s / 2, s / 2};
    const float hole = s / 2 * kRingHoleFraction;
    SpritePainter p(kPicture, kPicture);
    // Negating the disc's distance fills everything outside it. The edge lies on the middle line
    // of the lilac ring painted next, which hides it; the inside is left unpainted and so stays
    // clear.
    p.fill([=](Vector2 q) { return -sdf::circle(q, c, hole + 4); }, kPreviewDim);
    p.fill([=](Vector2 q) { return sdf::ring(q, c, hole + 4, 8); }, {0.72f, 0.5f, 0.95f, 1});
    p.fill([=](Vector2 q) { return sdf::ring(q, c, hole + 2, 5); }, Color::white());
    return p.toTexture("sim/ring");
}

constexpr Color kInkBlue{0.3f, 0.55f, 0.95f, 1};

TexturePtr rainIcon() {
    SpritePainter p(kIcon, kIcon);
    const Color cloud{0.92f, 0.95f, 1.0f, 1};
    p.fill(
        [](Vector2 q) {
            return std::min({sdf::circle(q, {48, 78}, 22), sdf::circle(q, {74, 84}, 26), sdf::circle(q, {94, 72}, 16),
                             sdf::roundedBox(q, {70, 66}, {40, 12}, 12)});
        },
        cloud);
    for (int i = 0; i < 4; ++i) {
        const float x = 38.0f + 18.0f * static_cast<float>(i);
        const float y = i % 2 == 0 ? 36.0f : 24.0f;
        p.fill(
            [=](Vector2 q) {
                // A drop is a disc with a thin slanted stroke from its centre; the stroke's end
                // lies 12 units up, beyond the radius of 6, and forms the tail.
                return std::min(sdf::circle(q, {x, y}, 6), sdf::segment(q, {x, y}, {x + 3, y + 12}, 2.5f));
            },
            kInkBlue);
    }
    return p.toTexture("sim/rain");
}

TexturePtr forestIcon() {
    SpritePainter p(kIcon, kIcon);
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 28}, {8, 20}, 4); }, {0.65f, 0.42f, 0.25f, 1});
    p.fill(
        [](Vector2 q) {
            return std::min({sdf::circle(q, {64, 82}, 30), sdf::circle(q, {42, 62}, 22), sdf::circle(q, {86, 62}, 22)});
        },
        {0.35f, 0.78f, 0.4f, 1});
    // A lighter disc that lies wholly within the crown's large one.
    p.fill([](Vector2 q) { return sdf::circle(q, {54, 92}, 8); }, {0.55f, 0.9f, 0.55f, 1});
    return p.toTexture("sim/forest");
}

TexturePtr wavesIcon() {
    SpritePainter p(kIcon, kIcon);
    for (int row = 0; row < 2; ++row) {
        const float y = 50.0f + 30.0f * static_cast<float>(row);
        p.fill(
            [=](Vector2 q) {
                // A sine band: distance along y to the curve, less the half width.
                const float curve = y + 10.0f * std::sin(q.x * 0.098f + static_cast<float>(row) * 1.6f);
                // The last term is 0 within 50 units of the middle and then grows, so the band
                // narrows to a point where it reaches 7, at x = 7 and x = 121.
                return std::abs(q.y - curve) - 7.0f + std::max(0.0f, std::abs(q.x - 64.0f) - 50.0f);
            },
            row == 0 ? Color{0.25f, 0.6f, 0.95f, 1} : Color{0.45f, 0.82f, 0.95f, 1});
    }
    return p.toTexture("sim/waves");
}

TexturePtr fireIcon() {
    SpritePainter p(kIcon, kIcon);
    const auto flame = [](Vector2 q, float scale) {
        // A drop pointing up: a disc and the triangle above it.
        const Vector2 c{64, 50};
        // The triangle's base lies 0.4 r above the centre, where the disc is about 0.92 r wide to
        // each side, so the outlines meet without a step.
        const float r = 30.0f * scale;
        const std::array<Vector2, 3> tip = {
            {{c.x - r * 0.92f, c.y + r * 0.4f}, {c.x + r * 0.92f, c.y + r * 0.4f}, {c.x + 4 * scale, c.y + r * 2.6f}}};
        return std::min(sdf::circle(q, c, r), sdf::polygon(q, tip));
    };
    p.fill([=](Vector2 q) { return flame(q, 1.0f); }, {1.0f, 0.45f, 0.25f, 1});
    // Adding 8 to the sample's y moves the shape 8 units down. The small flame's centre is then at
    // y = 42 and its lowest point at 24, still above the large one's at 20.
    p.fill([=](Vector2 q) { return flame(q + Vector2{0, 8}, 0.6f); }, {1.0f, 0.8f, 0.3f, 1});
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 16}, {34, 6}, 6); }, {0.65f, 0.42f, 0.25f, 1});
    return p.toTexture("sim/fire");
}

TexturePtr galleryIcon() {
    SpritePainter p(kIcon, kIcon);
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 64}, {48, 40}, 10); }, Color::white());
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 64}, {40, 32}, 6); }, {0.6f, 0.85f, 1.0f, 1});
    p.fill(
        [](Vector2 q) {
            // The intersection with the inner box keeps the hill, whose disc reaches far below the
            // icon, off the white frame.
            return std::max(sdf::circle(q, {50, 20}, 44), sdf::roundedBox(q, {64, 64}, {40, 32}, 6));
        },
        {0.45f, 0.82f, 0.45f, 1});
    p.fill([](Vector2 q) { return sdf::circle(q, {86, 80}, 9); }, {1.0f, 0.85f, 0.3f, 1});
    return p.toTexture("sim/gallery");
}

TexturePtr saveIcon() {
    SpritePainter p(kIcon, kIcon);
    const Color body{0.35f, 0.15f, 0.5f, 1};
    p.fill(
        [](Vector2 q) {
            return std::min(sdf::roundedBox(q, {64, 56}, {46, 32}, 10), sdf::roundedBox(q, {64, 90}, {16, 8}, 4));
        },
        body);
    // The next three discs work by order: white, then a smaller one in the body's colour that
    // leaves a ring 8 units wide, then a glint inside it.
    p.fill([](Vector2 q) { return sdf::circle(q, {64, 56}, 22); }, Color::white());
    p.fill([](Vector2 q) { return sdf::circle(q, {64, 56}, 14); }, body);
    p.fill([](Vector2 q) { return sdf::circle(q, {58, 62}, 4); }, Color::white());
    return p.toTexture("sim/save");
}

} // namespace

// The names repeat those the painters give their textures, so a renamed picture has to change in
// both places.
void registerScreenPictures() {
    platform::TextureLibrary::addLazy("Textures/asmr0", candyRainbow);
    platform::TextureLibrary::addLazy("Textures/asmr1", starrySky);
    platform::TextureLibrary::addLazy("Textures/asmr2", flowerGarden);
    platform::TextureLibrary::addLazy("sim/ring", previewRing);
    platform::TextureLibrary::addLazy("sim/rain", rainIcon);
    platform::TextureLibrary::addLazy("sim/forest", forestIcon);
    platform::TextureLibrary::addLazy("sim/waves", wavesIcon);
    platform::TextureLibrary::addLazy("sim/fire", fireIcon);
    platform::TextureLibrary::addLazy("sim/gallery", galleryIcon);
    platform::TextureLibrary::addLazy("sim/save", saveIcon);
}

} // namespace slime::assets
