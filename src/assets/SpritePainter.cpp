/*
 * Paints shapes into a canvas of premultiplied colours and converts the result to a texture.
 * fill() and shadow() both go through cover(), which samples a distance function at pixel centres
 * and blends the colour over what earlier calls left, so the order of calls is the order of the
 * layers, back to front. setScale() changes only the calls that follow it. toTexture() reads the
 * canvas without altering it, so painting can go on afterwards. The sdf functions hold no state
 * and supply the distances that callers combine into shapes.
 */
#include "assets/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace slime::assets {

using platform::Color;
using platform::Vector2;

// The width is widened to size_t before the multiplication, so the pixel count is not computed in
// int.
SpritePainter::SpritePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color::clear()) {}

void SpritePainter::cover(const Shape& shape, Color color, float edge, float offset) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // The shape is asked in drawing units and its answer turned back into pixels, which
            // keeps edges equally sharp at every scale. With a scale of 2, the pixel centre 10.5
            // is asked as 5.25, and a distance of 0.25 units counts as 0.5 pixels.
            const float d = shape(at * unitsPerPixel_) * scale_;
            const float coverage = std::clamp((offset - d) / edge, 0.0f, 1.0f);
            if (coverage <= 0.0f) {
                // Nothing of the shape lies within d - offset pixels, so the pixels short of that are
                // skipped. The step takes half of it: the shapes' distances may run up to twice as fast
                // as true ones (rosettes, unions that round their seams) and no covered pixel is missed.
                const float skip = std::min((d - offset) * 0.5f, static_cast<float>(width_));
                // The loop's own ++x adds the last pixel, hence the minus 1: a skip of 5.8 moves
                // on by 5 pixels. Below 2 there is nothing to gain over the normal step. The cap
                // at the width above keeps a huge distance within the range of int.
                if (skip >= 2.0f) {
                    x += static_cast<int>(skip) - 1;
                }
                continue;
            }
            const float a = color.a * coverage;
            Color& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
            // Source-over in premultiplied form: the colour is weighted by its alpha and the old
            // pixel keeps the remaining share.
            dst = Color{color.r * a, color.g * a, color.b * a, a} + dst * (1.0f - a);
        }
    }
}

void SpritePainter::fill(const Shape& shape, Color color) {
    // The ramp is centred on the edge: a distance of -0.5 pixels gives full coverage, 0 gives half
    // and 0.5 gives none.
    cover(shape, color, 1.0f, 0.5f);
}

void SpritePainter::shadow(const Shape& shape, Color color, float softness) {
    // Softness is given in drawing units, so it is scaled to pixels. The floor of one pixel keeps
    // cover() from dividing by zero when softness is 0.
    cover(shape, color, std::max(softness * scale_, 1.0f), 0.0f);
}

void SpritePainter::setScale(float pixelsPerUnit) {
    // Zero, negative and NaN scales fall back to 1, so the reciprocal below stays defined.
    scale_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    unitsPerPixel_ = 1.0f / scale_;
}

platform::TexturePtr SpritePainter::toTexture(std::string name) const {
    std::vector<std::uint8_t> rgba(pixels_.size() * 4);
    const auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        // Colours are divided by alpha to undo the premultiplication, which needs an alpha above
        // zero. A half-covered red pixel stored as (0.5, 0, 0, 0.5) becomes (255, 0, 0, 128).
        const bool seen = c.a > 1e-4f;
        rgba[i * 4 + 0] = seen ? byte(c.r / c.a) : 255;
        rgba[i * 4 + 1] = seen ? byte(c.g / c.a) : 255;
        rgba[i * 4 + 2] = seen ? byte(c.b / c.a) : 255;
        rgba[i * 4 + 3] = byte(c.a);
    }
    return std::make_shared<platform::Texture>(std::move(name), width_, height_, std::move(rgba));
}

namespace sdf {

float circle(Vector2 p, Vector2 centre, float radius) {
    return (p - centre).magnitude() - radius;
}

float roundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 d = p - centre;
    // q is measured from the corner of the box shrunk by the radius; positive parts lie outside
    // it. For half {5, 3} and radius 2, the centre gives q = (-3, -1) and a result of -1 - 2 = -3,
    // the distance to the nearest side. The radius must not exceed the smaller half size.
    const Vector2 q{std::fabs(d.x) - half.x + radius, std::fabs(d.y) - half.y + radius};
    const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float ellipse(Vector2 p, Vector2 centre, Vector2 r) {
    // Squeezes the ellipse to a unit circle, so neither half axis may be zero. Scaling back by the
    // shorter one never overstates the distance outside, which the pixel skipping in cover()
    // relies on.
    const Vector2 d{(p.x - centre.x) / r.x, (p.y - centre.y) / r.y};
    return (d.magnitude() - 1.0f) * std::min(r.x, r.y);
}

float segment(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a;
    const Vector2 ba = b - a;
    // h is the nearest point's place along the stroke, 0 at a and 1 at b. The tiny floor makes a
    // stroke of zero length act as a disc.
    const float h = std::clamp(Vector2::dot(pa, ba) / std::max(Vector2::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return (pa - ba * h).magnitude() - radius;
}

// Needs at least one point, since v[0] seeds the search. Distances stay squared until the end, so
// only one square root is taken.
float polygon(Vector2 p, std::span<const Vector2> v) {
    // Distance to the nearest edge, signed by the crossing count (inside when odd).
    float best = Vector2::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const float h = std::clamp(Vector2::dot(w, e) / std::max(Vector2::dot(e, e), 1e-6f), 0.0f, 1.0f);
        const Vector2 b = w - e * h;
        best = std::min(best, Vector2::dot(b, b));
        // Comparing both ends with the same strict test counts a corner at exactly p's height
        // once, and a horizontal edge fails it before the division by its zero height.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(best);
}

float ring(Vector2 p, Vector2 centre, float radius, float half) {
    return std::fabs((p - centre).magnitude() - radius) - half;
}

float heart(Vector2 p, Vector2 tip, float size) {
    // Two discs on the shoulders and the square between them turned 45 degrees down to the tip.
    const float s = size / 1.05f;
    Vector2 q = (p - tip) * (1.0f / s);
    // The heart is symmetric, so only its right half is worked out.
    q.x = std::fabs(q.x);
    const auto dot2 = [](Vector2 v) { return Vector2::dot(v, v); };
    float d = 0.0f;
    // Above the line x + y = 1 the nearest outline is the shoulder disc. Below it, the nearest is
    // either the notch at (0, 1) or the straight diagonal side, where m is the foot of the
    // perpendicular, held at the tip for points beneath it.
    if (q.y + q.x > 1.0f) {
        d = std::sqrt(dot2(q - Vector2{0.25f, 0.75f})) - std::sqrt(2.0f) / 4.0f;
    } else {
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        d = std::sqrt(std::min(dot2(q - Vector2{0.0f, 1.0f}), dot2(q - Vector2{m, m}))) *
            (q.x - q.y > 0 ? 1.0f : -1.0f);
    }
    return d * s;
}

float twinkle(Vector2 p, Vector2 centre, float size) {
    const std::array<Vector2, 8> points{centre + Vector2{0, size},  centre + Vector2{size * 0.28f, size * 0.28f},
                                        centre + Vector2{size, 0},  centre + Vector2{size * 0.28f, -size * 0.28f},
                                        centre + Vector2{0, -size}, centre + Vector2{-size * 0.28f, -size * 0.28f},
                                        centre + Vector2{-size, 0}, centre + Vector2{-size * 0.28f, size * 0.28f}};
    // Subtracting 1 swells the outline by one unit, which rounds the points.
    return polygon(p, points) - 1.0f;
}

std::vector<Vector2> starPoints(Vector2 centre, int points, float outer, float inner) {
    std::vector<Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at 90 degrees and runs anticlockwise, outer and inner radius by turns. Five tips
        // give ten points, 36 degrees apart.
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        out.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * r);
    }
    return out;
}

} // namespace sdf
} // namespace slime::assets
