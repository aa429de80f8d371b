#include "assets/simulator/SimulatorPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace slime::assets {
namespace {

// The mean colour of the pixels a picture covers (alpha above one half).
platform::Color coveredMean(const platform::Texture& t) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const platform::Color c = t.getPixel(x, y);
            if (c.a > 0.5f) {
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
                ++n;
            }
        }
    }
    return n == 0 ? platform::Color::clear()
                  : platform::Color{static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n),
                                    static_cast<float>(sum[2] / n), 1};
}

TEST(SimulatorPictures, EachSlimeHasItsOwnPictureAndTheTintedOneIsLight) {
    std::set<std::vector<std::uint8_t>> distinct;
    for (int i = 0; i < kSlimePictureCount; ++i) {
        const platform::TexturePtr t = paintSlimePicture(i);
        EXPECT_EQ(t->name(), "NSprites/food" + std::to_string(i));
        EXPECT_EQ(t->width(), 128);
        distinct.insert(t->pixels());
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kSlimePictureCount));
    // A created slime shows food0 tinted with its colour, so food0 must be near white to show it true.
    const platform::Color pearl = coveredMean(*paintSlimePicture(0));
    EXPECT_GT(std::min({pearl.r, pearl.g, pearl.b}), 0.8f);
}

// The pieces on the sheet take their colour from the tint alone.
TEST(SimulatorPictures, DecorationPiecesAreWhiteAndTheirSpritesAreColoured) {
    for (int i = 0; i < kEffectPictureCount; ++i) {
        const platform::TexturePtr piece = paintEffectTexture(i);
        EXPECT_EQ(piece->name(), "Textures/effect" + std::to_string(i));
        const platform::Color white = coveredMean(*piece);
        EXPECT_GT(std::min({white.r, white.g, white.b}), 0.97f) << i;
        const platform::Color sprite = coveredMean(*paintEffectSprite(i));
        EXPECT_GT(std::max({sprite.r, sprite.g, sprite.b}) - std::min({sprite.r, sprite.g, sprite.b}), 0.2f) << i;
    }
}

} // namespace
} // namespace slime::assets
