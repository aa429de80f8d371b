#include "assets/SpritePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace slime::assets {
namespace {

using platform::Color;
using platform::Vector2;

// A drawing on a 64-unit grid painted at scale 2 comes out as the same drawing made in pixels at twice
// the size, edges and soft shadows included.
TEST(SpritePainter, AScaledGridPaintsLikePixelsAtThatSize) {
    SpritePainter grid(128, 128);
    grid.setScale(2.0f);
    grid.shadow([](Vector2 q) { return sdf::circle(q, {32, 30}, 20); }, {0, 0, 0, 0.3f}, 4);
    grid.fill([](Vector2 q) { return sdf::roundedBox(q, {32, 34}, {18, 10}, 5); }, {1.0f, 0.5f, 0.7f, 1});
    SpritePainter pixels(128, 128);
    pixels.shadow([](Vector2 q) { return sdf::circle(q, {64, 60}, 40); }, {0, 0, 0, 0.3f}, 8);
    pixels.fill([](Vector2 q) { return sdf::roundedBox(q, {64, 68}, {36, 20}, 10); }, {1.0f, 0.5f, 0.7f, 1});

    const platform::TexturePtr a = grid.toTexture("a");
    const platform::TexturePtr b = pixels.toTexture("b");
    float worst = 0;
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const Color p = a->getPixel(x, y);
            const Color q = b->getPixel(x, y);
            worst = std::max({worst, std::fabs(p.a - q.a), std::fabs(p.r * p.a - q.r * q.a)});
        }
    }
    EXPECT_LT(worst, 0.01f);
    EXPECT_EQ(a->getPixel(64, 68).a, 1.0f);
    EXPECT_GT(a->getPixel(64, 24).a, 0.1f) << "the shadow shows below the box";
}

// Pixels skipped as clear of a shape are really clear, for shapes whose values run up to twice as fast
// as the distance: every pixel comes out as painting it alone would.
TEST(SpritePainter, SkippingClearPixelsMissesNothing) {
    const auto wavy = [](Vector2 q) {
        const Vector2 d = q - Vector2{40, 44};
        return 1.6f * (d.magnitude() - (18.0f + 2.0f * std::cos(6.0f * std::atan2(d.y, d.x))));
    };
    const auto thin = [](Vector2 q) { return sdf::segment(q, {3, 70}, {90, 71}, 0.4f); };
    const auto twice = [](Vector2 q) { return 2.0f * sdf::circle(q, {70, 20}, 9); };
    for (const Shape& shape : {Shape(wavy), Shape(thin), Shape(twice)}) {
        SpritePainter p(96, 96);
        p.fill(shape, {0.2f, 0.6f, 1.0f, 1});
        const platform::TexturePtr t = p.toTexture("t");
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                const float alone = std::clamp(0.5f - d, 0.0f, 1.0f);
                ASSERT_NEAR(t->getPixel(x, y).a, alone, 0.5f / 255.0f + 1e-4f) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace slime::assets
