#pragma once

// Paints sprites in code from signed distance functions: a shape is a function giving, for a point in
// pixels (origin bottom-left, y up, as texture rows run), its distance to the shape's edge, negative
// inside. fill() covers every pixel by how far inside the shape it lies, with one pixel of smooth edge,
// and lays the colour over what is there; shadow() does the same with a wide soft edge. The shapes below
// combine with min (union) and max (intersection), so icons are a few lines each and stay sharp at the
// size they are painted.
//
//     slime::assets::SpritePainter p(128, 128);
//     p.fill([](Vector2 q) { return sdf::circle(q, {64, 64}, 60); }, Color::white());
//     platform::TexturePtr dot = p.toTexture("ui/circle");

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace slime::assets {

/// A shape: signed distance in pixels from a point to its edge, negative inside. Outside, the value may
/// run ahead of the true distance by up to twice (rounded unions, wavy rims), never more: the painter
/// skips the pixels it proves clear by it.
using Shape = std::function<float(platform::Vector2)>;

class SpritePainter {
public:
    /// A clear width x height canvas.
    SpritePainter(int width, int height);

    /// Lays `color` over the canvas inside `shape`, edges smoothed over one pixel.
    void fill(const Shape& shape, platform::Color color);
    /// Lays `color` over the canvas fading out over `softness` pixels outside the shape (a drop shadow).
    void shadow(const Shape& shape, platform::Color color, float softness);

    /// Pixels across.
    int width() const { return width_; }
    /// Pixels up.
    int height() const { return height_; }
    /// Measures the shapes and softness given from now on in units of `pixelsPerUnit` pixels, so a
    /// picture drawn on a 128-unit grid paints at 256 x 256 with 2. The default is 1: units are pixels.
    void setScale(float pixelsPerUnit);
    /// The painting as a straight-alpha texture; fully clear pixels are white, so filtering never
    /// darkens edges.
    platform::TexturePtr toTexture(std::string name) const;

private:
    void cover(const Shape& shape, platform::Color color, float edge, float offset);

    int width_;
    int height_;
    float scale_ = 1.0f;
    float unitsPerPixel_ = 1.0f;
    std::vector<platform::Color> pixels_; ///< premultiplied
};

/// Distance functions for sprites, in pixels.
namespace sdf {
/// A disc of `radius` around `centre`.
float circle(platform::Vector2 p, platform::Vector2 centre, float radius);
/// A box of half size `half` around `centre` with corners rounded by `radius`.
float roundedBox(platform::Vector2 p, platform::Vector2 centre, platform::Vector2 half, float radius);
/// An ellipse of half axes `r`; exact on the axes and close enough between them for one-pixel edges.
float ellipse(platform::Vector2 p, platform::Vector2 centre, platform::Vector2 r);
/// A stroke from a to b of half width `radius`, round at both ends.
float segment(platform::Vector2 p, platform::Vector2 a, platform::Vector2 b, float radius);
/// A closed polygon (any winding, may be concave) through the points.
float polygon(platform::Vector2 p, std::span<const platform::Vector2> points);
/// A ring of mean radius `radius` and half thickness `half`.
float ring(platform::Vector2 p, platform::Vector2 centre, float radius, float half);
/// A heart `size` tall whose bottom tip is at `tip`.
float heart(platform::Vector2 p, platform::Vector2 tip, float size);
/// A four-pointed twinkle reaching `size` from its centre, the sparkle of glitter.
float twinkle(platform::Vector2 p, platform::Vector2 centre, float size);
/// The points of a star with `points` tips between radii `outer` and `inner`, a tip straight up.
std::vector<platform::Vector2> starPoints(platform::Vector2 centre, int points, float outer, float inner);
} // namespace sdf

} // namespace slime::assets
