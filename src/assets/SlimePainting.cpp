/*
 * Paints a slime in layers, each one a distance function (negative inside the shape) filled with
 * one colour. Later fills cover earlier ones, so the order of calls is the stacking order: shadow,
 * body, then face and highlights. The y axis points up.
 */
#include "assets/SlimePainting.h"

#include <algorithm>

namespace slime::assets::slime_paint {

using platform::Color;
using platform::Vector2;

namespace {
constexpr Color kFace{0.3f, 0.16f, 0.34f, 1.0f}; // a deep plum, never black
constexpr Color kCheek{1.0f, 0.55f, 0.65f, 0.45f};
constexpr Color kShadow{0.35f, 0.2f, 0.4f, 0.25f};
} // namespace

Color shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Color lighten(Color c, float t) {
    return Color::lerp(c, Color::white(), t);
}

// Where a and b are equal, h is 0.5 and the result dips k/4 below both: with a = b = 0 and k = 8
// it is -2, which fills the seam. Once they differ by k or more it is the plain minimum. k must
// not be zero.
float smoothUnion(float a, float b, float k) {
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

void paintContactShadow(SpritePainter& p, Vector2 centre, float halfWidth) {
    p.shadow([=](Vector2 q) { return sdf::roundedBox(q, centre, {halfWidth, 4}, 4); }, kShadow, 8);
}

void paintBody(SpritePainter& p, const Shape& body, Color colour) {
    p.fill(body, shade(colour, 0.86f));
    // Adding 4 shrinks the shape by 4, and subtracting 3 from the sample's y lifts it by 3, so the
    // dark edge shows about 1 unit at the top and 7 at the bottom.
    p.fill([&](Vector2 q) { return body(q + Vector2{0, -3}) + 4.0f; }, colour);
    p.fill([&](Vector2 q) { return body(q + Vector2{2, -8}) + 11.0f; }, lighten(colour, 0.25f));
}

void paintFace(SpritePainter& p, Vector2 between, float size) {
    const Vector2 left = between + Vector2{-12, 0} * size;
    const Vector2 right = between + Vector2{12, 0} * size;
    const Vector2 glint = Vector2{1.5f, 2} * size;
    p.fill([=](Vector2 q) { return sdf::circle(q, left, 5.5f * size); }, kFace);
    p.fill([=](Vector2 q) { return sdf::circle(q, right, 5.5f * size); }, kFace);
    p.fill([=](Vector2 q) { return sdf::circle(q, left + glint, 1.8f * size); }, Color::white());
    p.fill([=](Vector2 q) { return sdf::circle(q, right + glint, 1.8f * size); }, Color::white());
    // A smile: the lower half of a thin ring.
    const Vector2 mouth = between + Vector2{0, -4} * size;
    // The max keeps only the part of the ring that lies below mouth.y - size.
    p.fill([=](Vector2 q) { return std::max(sdf::ring(q, mouth, 8 * size, 1.8f * size), q.y - (mouth.y - size)); },
           kFace);
    p.fill([=](Vector2 q) { return sdf::circle(q, between + Vector2{-20, -8} * size, 5 * size); }, kCheek);
    p.fill([=](Vector2 q) { return sdf::circle(q, between + Vector2{20, -8} * size, 5 * size); }, kCheek);
}

void paintHighlights(SpritePainter& p, Vector2 at, float size) {
    p.fill([=](Vector2 q) { return sdf::roundedBox(q, at, Vector2{11, 5} * size, 5 * size); }, {1, 1, 1, 0.7f});
    p.fill([=](Vector2 q) { return sdf::circle(q, at + Vector2{16, 3} * size, 3 * size); }, {1, 1, 1, 0.9f});
}

} // namespace slime::assets::slime_paint
