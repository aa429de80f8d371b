/*
 * Checks how an RGBA image is reduced to the smaller levels below it. One test feeds single 2 x 2
 * blocks to the halving step to pin down its averaging and rounding; the others run the whole
 * chain to check its sizes and that each level is built from the previous one. Two helpers turn
 * texel lists into the tightly packed bytes the code takes and back.
 */
#include "platform/render/gl/MipChain.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using platform::gl::halveLevel;
using platform::gl::mipChainBelow;
using Rgba = std::array<int, 4>;

std::vector<std::uint8_t> image(const std::vector<Rgba>& texels) {
    std::vector<std::uint8_t> bytes;
    for (const Rgba& t : texels) {
        // Channels are narrowed to a byte, so test values must stay within 0 to 255.
        bytes.insert(bytes.end(), {std::uint8_t(t[0]), std::uint8_t(t[1]), std::uint8_t(t[2]), std::uint8_t(t[3])});
    }
    return bytes;
}

Rgba texel(const std::vector<std::uint8_t>& bytes, int index) {
    // The index counts texels, four bytes each, and runs along the rows.
    return {bytes[index * 4], bytes[index * 4 + 1], bytes[index * 4 + 2], bytes[index * 4 + 3]};
}

TEST(MipChain, BlocksAverageTheirColoursWeightedByAlpha) {
    struct Case {
        const char* what;
        std::vector<Rgba> block; // 2 x 2, bottom row first
        Rgba expected;
    };
    // Opaque: red is (0 + 255 + 100 + 100) / 4 = 113.75, rounded to 114. Edge: only the opaque
    // texel has weight, so red stays 255 while alpha is 255 / 4, rounded to 64. With no alpha at
    // all the weights sum to zero, so the plain mean is expected: (200 + 200 + 0 + 0) / 4 = 100.
    const Case cases[] = {
        {"opaque texels average plainly",
         {{0, 0, 0, 255}, {255, 255, 255, 255}, {100, 0, 0, 255}, {100, 0, 0, 255}},
         {114, 64, 64, 255}},
        // A sprite's edge: one opaque red texel among transparent black ones stays red, only fainter.
        {"transparent neighbours do not darken",
         {{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
         {255, 0, 0, 64}},
        {"a fully transparent block keeps its colour",
         {{200, 40, 0, 0}, {200, 40, 0, 0}, {0, 40, 0, 0}, {0, 40, 0, 0}},
         {100, 40, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto level = halveLevel(image(c.block), 2, 2);
        ASSERT_EQ(level.width, 1) << c.what;
        ASSERT_EQ(level.height, 1) << c.what;
        EXPECT_EQ(texel(level.rgba, 0), c.expected) << c.what;
    }
}

TEST(MipChain, LevelsHalveDownToOneTexelWhateverTheShape) {
    struct Case {
        int width;
        int height;
        std::vector<std::array<int, 2>> sizes;
    };
    // Sides halve rounding down but never below 1, so 5 x 3 gives 2 x 1, then 1 x 1. The full-size
    // image is not part of the chain, which leaves 1 x 1 with an empty one.
    const Case cases[] = {
        {1, 1, {}},       {4, 4, {{2, 2}, {1, 1}}}, {5, 3, {{2, 1}, {1, 1}}}, {8, 1, {{4, 1}, {2, 1}, {1, 1}}},
        {1, 3, {{1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width) * c.height * 4, 255);
        const auto chain = mipChainBelow(pixels, c.width, c.height);
        ASSERT_EQ(chain.size(), c.sizes.size()) << c.width << "x" << c.height;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(chain[i].width, c.sizes[i][0]) << c.width << "x" << c.height << " level " << i + 1;
            EXPECT_EQ(chain[i].height, c.sizes[i][1]) << c.width << "x" << c.height << " level " << i + 1;
            EXPECT_EQ(chain[i].rgba.size(), static_cast<std::size_t>(c.sizes[i][0]) * c.sizes[i][1] * 4);
        }
    }
}

TEST(MipChain, EachLevelIsMadeFromTheOneAbove) {
    // 4 x 1: left half black, right half white; level 1 keeps the halves, level 2 meets in the middle.
    const auto chain =
        mipChainBelow(image({{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}), 4, 1);
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(texel(chain[0].rgba, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(texel(chain[0].rgba, 1), (Rgba{255, 255, 255, 255}));
    // The mean of 0 and 255 is 127.5, which rounds up.
    EXPECT_EQ(texel(chain[1].rgba, 0), (Rgba{128, 128, 128, 255}));
}

} // namespace
