/*
 * Paints the slimes' pictures, the decorations in two versions and the sheet's surface, again from
 * signed distance shapes. A slime's index selects its consistency and colour, and with simple
 * remainders also its drip and its sprinkles or glitter, so the pictures differ without any stored
 * state. The decoration painters share effectShape(), which scales one outline to either canvas:
 * white for pieces that get tinted, coloured and shaded for the strip. Within a picture the order
 * of the fills matters, as later ones cover earlier ones.
 */
#include "assets/simulator/SimulatorPictures.h"

#include "activities/simulator/Global.h"
#include "assets/SlimePainting.h"
#include "assets/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace slime::assets {
namespace {

using platform::Color;
using platform::TexturePtr;
using platform::Vector2;
using slime_paint::lighten;
using slime_paint::shade;
using slime_paint::smoothUnion;

// These keep the indices valid across the tables. A new slime also needs an entry in
// kSlimeColours, because a std::array with too few initialisers still compiles and fills the rest
// with default colours.
static_assert(kSlimePictureCount == static_cast<int>(Global::m_consitencyType.size()), "one picture per default slime");
static_assert(kSlimePictureCount == SlimeInfo::kMaxTexture + 1, "a picture for every stored picture number");
static_assert(kEffectPictureCount == SlimeInfo::kEffectCount, "a picture for every stored decoration");

// One candy pastel per default slime; the first is pearly white so a tint shows true on it.
constexpr std::array<Color, kSlimePictureCount> kSlimeColours = {{
    {0.97f, 0.95f, 0.99f, 1}, {1.00f, 0.71f, 0.82f, 1}, {0.80f, 0.69f, 0.98f, 1}, {0.62f, 0.93f, 0.80f, 1},
    {0.63f, 0.82f, 1.00f, 1}, {1.00f, 0.92f, 0.55f, 1}, {1.00f, 0.78f, 0.64f, 1}, {1.00f, 0.60f, 0.62f, 1},
    {0.86f, 0.78f, 1.00f, 1}, {0.55f, 0.92f, 0.93f, 1}, {0.98f, 0.97f, 0.58f, 1}, {1.00f, 0.66f, 0.76f, 1},
    {0.50f, 0.85f, 0.80f, 1}, {1.00f, 0.82f, 0.55f, 1}, {0.70f, 0.74f, 1.00f, 1}, {0.78f, 0.95f, 0.55f, 1},
    {1.00f, 0.62f, 0.86f, 1}, {0.64f, 0.95f, 0.86f, 1}, {0.74f, 0.60f, 0.92f, 1}, {1.00f, 0.86f, 0.48f, 1},
    {1.00f, 0.55f, 0.66f, 1}, {0.58f, 0.70f, 0.98f, 1}, {0.80f, 0.93f, 0.66f, 1},
}};

// The decorations' own colours: gold, pink, mint, lilac, sky.
constexpr std::array<Color, kEffectPictureCount> kEffectColours = {{
    {1.00f, 0.80f, 0.25f, 1},
    {1.00f, 0.45f, 0.66f, 1},
    {0.40f, 0.86f, 0.66f, 1},
    {0.72f, 0.55f, 1.00f, 1},
    {0.45f, 0.75f, 1.00f, 1},
}};

Shape slimeBody(int type, int index) {
    // Where the drips hang, different for every slime.
    const float dripX = 30.0f + static_cast<float>((index * 37) % 60);
    // The radius is 7, 9 or 11, and dripX lies between 30 and 89. Slime 3, for example, has dripX
    // = 30 + 111 % 60 = 81 and radius 7.
    const float dripR = 7.0f + static_cast<float>(index % 3) * 2.0f;
    // Captures by value, since the returned shape is used after this function's locals are gone.
    return [=](Vector2 q) {
        float body = 0;
        if (type == 0) { // bouncy: a tall dome
            body = smoothUnion(sdf::circle(q, {64, 62}, 38), sdf::roundedBox(q, {64, 40}, {52, 16}, 16), 14);
        } else if (type == 1) { // soft: a wide mound
            body = smoothUnion(sdf::roundedBox(q, {64, 48}, {54, 26}, 26), sdf::circle(q, {64, 62}, 32), 16);
        } else { // putty: flat, with the dent of a finger
            // The box's top is at y = 68 and the disc reaches down to 61, so the dent is about 7
            // units deep.
            body = std::max(sdf::roundedBox(q, {64, 46}, {56, 22}, 22), -sdf::circle(q, {70, 74}, 13));
        }
        const float drip = sdf::circle(q, {dripX, 24 - dripR * 0.4f}, dripR);
        // The drip's centre lies near the body's lower edge, and the smooth union melts the two
        // into one outline.
        return smoothUnion(body, drip, 8);
    };
}

void paintSprinkles(SpritePainter& p, int index) {
    static constexpr std::array<Color, 4> kSprinkles = {
        {{1.0f, 0.45f, 0.6f, 1}, {0.45f, 0.75f, 1.0f, 1}, {1.0f, 0.85f, 0.3f, 1}, {0.55f, 0.9f, 0.6f, 1}}};
    for (int i = 0; i < 7; ++i) {
        // The remainders keep x within 30 to 97 and y within 34 to 55, on the body. For index 1
        // the sprinkle i = 3 has 80 % 68 = 12 and 58 % 22 = 14, so it lies at (42, 48).
        const float x = 30.0f + static_cast<float>((i * 23 + index * 11) % 68);
        const float y = 34.0f + static_cast<float>((i * 17 + index * 7) % 22);
        const float a = static_cast<float>(i * 1.3 + index);
        const Vector2 d{3.5f * std::cos(a), 3.5f * std::sin(a)};
        p.fill(
            [=](Vector2 q) {
                return sdf::segment(q, Vector2{x, y} - d, Vector2{x, y} + d, 1.6f);
            },
            kSprinkles[static_cast<size_t>(i + index) % kSprinkles.size()]);
    }
}

void paintGlitter(SpritePainter& p, int index) {
    for (int i = 0; i < 9; ++i) {
        // Works like the sprinkles' places, with x from 28 to 99 and y from 30 to 59.
        const float x = 28.0f + static_cast<float>((i * 29 + index * 5) % 72);
        const float y = 30.0f + static_cast<float>((i * 13 + index * 3) % 30);
        p.fill(
            [=](Vector2 q) {
                return sdf::circle(q, {x, y}, i % 3 == 0 ? 1.8f : 1.1f);
            },
            i % 2 == 0 ? Color{1, 1, 1, 0.95f} : Color{1.0f, 0.86f, 0.4f, 0.95f});
    }
}

TexturePtr slimePicture(int index) {
    const int type = Global::m_consitencyType[static_cast<size_t>(index)];
    const Color colour = kSlimeColours[static_cast<size_t>(index)];
    const Shape body = slimeBody(type, index);
    SpritePainter p(128, 128);
    slime_paint::paintContactShadow(p, {64, 18}, 48);
    slime_paint::paintBody(p, body, colour);
    // Of three neighbouring slimes one stays plain, one gets sprinkles and one glitter; slime 0 is
    // a plain one. Both go on before the face, so they can't cover it.
    if (index % 3 == 1) {
        paintSprinkles(p, index);
    } else if (index % 3 == 2) {
        paintGlitter(p, index);
    }
    slime_paint::paintFace(p, {64, type == 0 ? 58.0f : 52.0f});
    // The highlights follow the height of the body: the dome's disc ends at y = 100 and the
    // putty's box at 68, so one fixed height would miss the flat shapes.
    slime_paint::paintHighlights(p, {44, type == 0 ? 86.0f : type == 1 ? 76.0f : 62.0f});
    return p.toTexture("NSprites/food" + std::to_string(index));
}

Shape effectShape(int index, float size) {
    const Vector2 c{size / 2, size / 2};
    const float r = size * 0.46f;
    switch (index) {
    case 0: {
        auto points = std::make_shared<std::vector<Vector2>>(sdf::starPoints(c, 5, r, r * 0.45f));
        // Subtracting 1 moves the outline one unit outward, which also softens the star's points.
        return [points](Vector2 q) { return sdf::polygon(q, *points) - 1.0f; };
    }
    case 1:
        return [=](Vector2 q) { return sdf::heart(q, {c.x, size * 0.08f}, size * 0.84f); };
    case 2:
        return [=](Vector2 q) {
            float d = sdf::circle(q, c, r * 0.36f);
            for (int i = 0; i < 5; ++i) {
                const float a = 1.5708f + static_cast<float>(i) * 1.2566f;
                // The petals start 0.18 r from the centre, inside the middle disc of 0.36 r, so
                // the flower has no hole. They reach out to 0.98 r, which keeps it within the
                // canvas.
                d = std::min(d, sdf::circle(q, c + Vector2{std::cos(a), std::sin(a)} * (r * 0.58f), r * 0.4f));
            }
            return d;
        };
    case 3: {
        // The small inner radius, 0.22 of the outer one against 0.45 for the star, makes the four
        // arms thin.
        auto points = std::make_shared<std::vector<Vector2>>(sdf::starPoints(c, 4, r, r * 0.22f));
        return [points](Vector2 q) { return sdf::polygon(q, *points) - 1.0f; };
    }
    default:
        return [=](Vector2 q) { return sdf::circle(q, c, r * 0.92f); };
    }
}

} // namespace

// Clamping comes before the name is made, so an index of 40 yields slime 22's picture under slime
// 22's name.
TexturePtr paintSlimePicture(int index) {
    return slimePicture(std::clamp(index, 0, kSlimePictureCount - 1));
}

TexturePtr paintEffectTexture(int index) {
    constexpr float kSize = 64;
    SpritePainter p(static_cast<int>(kSize), static_cast<int>(kSize));
    const Shape shape = effectShape(index, kSize);
    // The bubble's details are in fixed units for the canvas of 64, unlike the outline from
    // effectShape(), so another kSize would need them changed too.
    if (index == 4) { // a bubble: a clear body with a bright rim and a glint inside it
        p.fill(shape, {1, 1, 1, 0.35f});
        p.fill([](Vector2 q) { return sdf::ring(q, {32, 32}, 26.5f, 2.5f); }, Color::white());
        // Adding 2 to the distance shrinks the bubble by two units, and the maximum confines the
        // glint to what is left.
        p.fill([&](Vector2 q) { return std::max(sdf::circle(q, {24, 41}, 4), shape(q) + 2); }, Color::white());
    } else {
        p.fill(shape, Color::white());
    }
    return p.toTexture("Textures/effect" + std::to_string(index));
}

TexturePtr paintEffectSprite(int index) {
    constexpr float kSize = 96;
    const Color colour = kEffectColours[static_cast<size_t>(std::clamp(index, 0, kEffectPictureCount - 1))];
    const Shape shape = effectShape(index, kSize);
    SpritePainter p(static_cast<int>(kSize), static_cast<int>(kSize));
    // Adding 3 to the sample's y puts the shadow 3 units below the shape.
    p.shadow([&](Vector2 q) { return shape(q + Vector2{0, 3}); }, {0.35f, 0.2f, 0.4f, 0.25f}, 5);
    p.fill(shape, shade(colour, 0.82f));
    // The bright fill is 3 units smaller and 2 units higher than the dark one, so the dark edge
    // shows about 1 unit wide at the top and 5 at the bottom.
    p.fill([&](Vector2 q) { return shape(q + Vector2{0, -2}) + 3.0f; }, colour);
    if (index == 4) {
        // Centred at y = 50 like the raised bright fill, so the rim around it is even.
        p.fill([](Vector2 q) { return sdf::circle(q, {48, 50}, 30); }, lighten(colour, 0.55f));
    }
    p.fill([](Vector2 q) { return sdf::roundedBox(q, {34, 62}, {7, 4}, 4); }, {1, 1, 1, 0.75f});
    return p.toTexture("NSprites/img_eff" + std::to_string(index));
}

TexturePtr paintSheetSurface() {
    constexpr int kSize = 128;
    SpritePainter p(kSize, kSize);
    // A distance far below zero everywhere covers the whole canvas with the base colour.
    p.fill([](Vector2) { return -1000.0f; }, {0.97f, 0.97f, 0.98f, 1});
    // Soft bubbles trapped in the slime, placed by a fixed little generator so every run looks the same.
    std::uint32_t state = 0x51a4e5u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly, so the result is at least 0 and
        // stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 26; ++i) {
        // Braces evaluate their parts from left to right, so x takes the first number and y the
        // second with any compiler; as arguments in parentheses their order would be open. A
        // bubble uses three numbers, and one more would move all that follow.
        const Vector2 c{next() * kSize, next() * kSize};
        const float r = 3.0f + next() * 7.0f;
        p.fill([=](Vector2 q) { return sdf::ring(q, c, r, 0.9f); }, {1, 1, 1, 0.8f});
        p.fill(
            [=](Vector2 q) {
                return sdf::circle(q, c + Vector2{-r * 0.35f, r * 0.35f}, r * 0.25f);
            },
            {1, 1, 1, 0.9f});
        // Painted last, so the faint disc also mutes the bubble's ring and glint.
        p.fill([=](Vector2 q) { return sdf::circle(q, c, r); }, {0.9f, 0.9f, 0.95f, 0.18f});
    }
    TexturePtr texture = p.toTexture("Textures/food");
    // The sheet's material tiles this texture, so coordinates beyond 1 have to start over.
    texture->setWrap(platform::TextureWrap::Repeat);
    return texture;
}

} // namespace slime::assets
