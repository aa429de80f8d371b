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

} // namespace
} // namespace slime::assets
