/*
 * Describes each icon as a signed distance function on a 128 x 128 canvas with y pointing up,
 * negative inside the shape. Parts are joined with min, and a hole is cut with max against the
 * negated distance of the hole. paintIcon picks the function for the requested icon and fills it
 * once in white, so overlapping parts merge without visible seams.
 */
#include "assets/SpriteIcons.h"

#include "assets/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace slime::assets {
namespace {

using platform::Vector2;

constexpr float kStroke = 7.0f; // half width of the icons' strokes

float speaker(Vector2 q) {
    const std::array<Vector2, 6> body{Vector2{18, 50}, {38, 50}, {62, 28}, {62, 100}, {38, 78}, {18, 78}};
    // Subtracting 4 grows the polygon by 4 units all round and rounds its outer corners.
    return sdf::polygon(q, body) - 4.0f;
}

// The part of a ring right of its centre, within `spread` radians of horizontal.
float arc(Vector2 q, Vector2 centre, float radius, float spread) {
    const Vector2 d = q - centre;
    const float angle = std::atan2(d.y, d.x);
    const float ring = sdf::ring(q, centre, radius, kStroke * 0.8f);
    // atan2 gives an angle from -pi to pi with 0 pointing right, so this test keeps a symmetric
    // wedge on the right side.
    if (std::fabs(angle) <= spread) {
        return ring;
    }
    // Beyond the ends: the distance to the round cap.
    const float end = angle > 0 ? spread : -spread;
    const Vector2 cap = centre + Vector2{std::cos(end), std::sin(end)} * radius;
    return sdf::circle(q, cap, kStroke * 0.8f);
}

float soundOn(Vector2 q) {
    // Both waves share the centre (58, 64), so they stay parallel; 0.8 radians opens each about 46
    // degrees up and down.
    return std::min({speaker(q), arc(q, {58, 64}, 22, 0.8f), arc(q, {58, 64}, 42, 0.8f)});
}

float soundOff(Vector2 q) {
    const float cross =
        std::min(sdf::segment(q, {78, 46}, {110, 82}, kStroke), sdf::segment(q, {78, 82}, {110, 46}, kStroke));
    return std::min(speaker(q), cross);
}

float vibration(Vector2 q) {
    const float phone = sdf::roundedBox(q, {64, 64}, {22, 40}, 9);
    // phone + 9.8 is the same box shrunk by 9.8 units; cutting it out leaves a band that wide
    // inside the edge.
    const float frame = std::max(phone, -(phone + kStroke * 1.4f)); // an outline
    const float screenDot = sdf::circle(q, {64, 34}, 4.5f);
    // A huge start value, so the first min always takes a real distance.
    float waves = 1e9f;
    for (const float side : {-1.0f, 1.0f}) {
        // The sides mirror each other about x = 64: the zigzag runs between 26 and 16 on the left,
        // and between 102 and 112 on the right.
        const float x = 64 + side * 38;
        const float x2 = 64 + side * 48;
        waves = std::min({waves, sdf::segment(q, {x, 84}, {x2, 72}, 4.5f), sdf::segment(q, {x2, 72}, {x, 60}, 4.5f),
                          sdf::segment(q, {x, 60}, {x2, 48}, 4.5f)});
    }
    return std::min({frame, screenDot, waves});
}

float home(Vector2 q) {
    const std::array<Vector2, 5> house{Vector2{26, 18}, {26, 66}, {64, 104}, {102, 66}, {102, 18}};
    const float body = sdf::polygon(q, house) - 5.0f;
    const float door = sdf::roundedBox(q, {64, 30}, {12, 20}, 6);
    const float roof =
        std::min(sdf::segment(q, {14, 66}, {64, 114}, kStroke), sdf::segment(q, {64, 114}, {114, 66}, kStroke));
    // The door is cut from the body before the roof is joined, so the cut can't reach the roof
    // strokes.
    return std::min(std::max(body, -door), roof);
}

float arrow(Vector2 q, bool right) {
    const float s = right ? 1.0f : -1.0f;
    // Mirrors x about the middle for the left arrow: the tip at 100 becomes 64 - 36 = 28.
    const auto at = [s](float x, float y) { return Vector2{64 + s * (x - 64), y}; };
    const float shaft = sdf::segment(q, at(26, 64), at(98, 64), kStroke * 1.3f);
    const float head = std::min(sdf::segment(q, at(100, 64), at(68, 96), kStroke * 1.3f),
                                sdf::segment(q, at(100, 64), at(68, 32), kStroke * 1.3f));
    return std::min(shaft, head);
}

float play(Vector2 q) {
    const std::array<Vector2, 3> triangle{Vector2{38, 24}, {38, 104}, {104, 64}};
    return sdf::polygon(q, triangle) - 8.0f;
}

float settings(Vector2 q) {
    const Vector2 d = q - Vector2{64, 64};
    const float angle = std::atan2(d.y, d.x);
    // Eight rounded teeth: the radius swings between 44 and 56 with a softened square wave.
    const float wave = std::clamp(std::cos(8.0f * angle) * 2.5f, -1.0f, 1.0f);
    // With wave between -1 and 1 the radius runs from 43 in the gaps to 57 on the teeth.
    const float outer = d.magnitude() - (50.0f + 7.0f * wave);
    const float hole = sdf::circle(q, {64, 64}, 17);
    // The radius varies with the angle, so outer is not an exact distance; the factor 0.8 flattens
    // its slope without moving the outline, which stays where outer is zero.
    return std::max(outer * 0.8f, -hole);
}

float close(Vector2 q) {
    return std::min(sdf::segment(q, {32, 32}, {96, 96}, kStroke * 1.6f),
                    sdf::segment(q, {32, 96}, {96, 32}, kStroke * 1.6f));
}

// A padlock: a rounded body with a keyhole cut out and a shackle arching over it.
float lock(Vector2 q) {
    const float body = sdf::roundedBox(q, {64, 44}, {38, 30}, 10);
    const float keyhole = std::min(sdf::circle(q, {64, 50}, 8), sdf::segment(q, {64, 48}, {64, 30}, 4));
    // The shackle: the upper half of a ring, with straight legs down into the body.
    const float ringPart = q.y >= 84 ? sdf::ring(q, {64, 84}, 24, kStroke) : 1e9f;
    const float legs =
        std::min(sdf::segment(q, {40, 70}, {40, 84}, kStroke), sdf::segment(q, {88, 70}, {88, 84}, kStroke));
    // The keyhole is taken from the body alone, and the legs start at y = 70, below the body's
    // top, so no gap shows.
    return std::min({std::max(body, -keyhole), ringPart, legs});
}

} // namespace

platform::TexturePtr paintIcon(Icon icon, std::string name) {
    Shape shape;
    // Every enumerator has its case and there is no default, so a new icon needs a case here or
    // shape stays empty.
    switch (icon) {
    case Icon::SoundOn:
        shape = soundOn;
        break;
    case Icon::SoundOff:
        shape = soundOff;
        break;
    case Icon::Vibration:
        shape = vibration;
        break;
    case Icon::Home:
        shape = home;
        break;
    case Icon::Back:
        shape = [](Vector2 q) { return arrow(q, false); };
        break;
    case Icon::Next:
        shape = [](Vector2 q) { return arrow(q, true); };
        break;
    case Icon::Play:
        shape = play;
        break;
    case Icon::Settings:
        shape = settings;
        break;
    case Icon::Close:
        shape = close;
        break;
    case Icon::Lock:
        shape = lock;
        break;
    }
    SpritePainter painter(128, 128);
    painter.fill(shape, platform::Color::white());
    return painter.toTexture(std::move(name));
}

} // namespace slime::assets
