#include "assets/WorkshopSlimePictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace slime::assets {
namespace {

using platform::Color;

struct Region {
    int minX, minY, maxX, maxY; // pixels, rows counted up from the bottom as the painter draws them
};

// The share of a region's opaque pixels that match `wanted`.
float share(const platform::Texture& t, Region r, const std::function<bool(Color)>& wanted) {
    int all = 0;
    int matching = 0;
    for (int y = r.minY; y <= r.maxY; ++y) {
        for (int x = r.minX; x <= r.maxX; ++x) {
            const Color c = t.getPixel(x, y);
            if (c.a > 0.9f) {
                ++all;
                matching += wanted(c) ? 1 : 0;
            }
        }
    }
    return all == 0 ? 0.0f : static_cast<float>(matching) / static_cast<float>(all);
}

bool pink(Color c) {
    return c.r > 0.85f && c.b > c.g + 0.1f;
}
bool seaBlue(Color c) {
    return c.b > 0.85f && c.r < 0.7f && c.g > c.r;
}
bool sunny(Color c) {
    return c.r > 0.85f && c.g > 0.55f && c.b < 0.6f;
}
bool gold(Color c) {
    return c.r > 0.85f && c.g > 0.6f && c.g < 0.9f && c.b < 0.45f;
}
bool wingPink(Color c) {
    return c.r > 0.85f && c.g < 0.55f && c.b > 0.55f;
}
bool rainbowRed(Color c) {
    return c.r > 0.9f && c.g < 0.65f && c.b < 0.65f;
}
bool rainbowGreen(Color c) {
    return c.g > 0.85f && c.r < 0.7f && c.b < 0.7f;
}

// Each slime reads as its workshop's at a glance: the body in its colour over the middle of the picture,
// and its sign where it belongs (regions in pixels of the 256 x 256 picture).
TEST(WorkshopSlimePictures, EachSlimeShowsItsColourAndItsSign) {
    struct Case {
        WorkshopSlime slime;
        std::function<bool(Color)> body;
        Region signAt;
        std::function<bool(Color)> sign;
        float signShare;
    };
    const Case cases[] = {
        {WorkshopSlime::Unicorn, pink, {108, 190, 148, 240}, gold, 0.4f},          // the horn on top
        {WorkshopSlime::Rainbow, seaBlue, {28, 110, 228, 190}, rainbowRed, 0.03f}, // the outer band
        {WorkshopSlime::Rainbow, seaBlue, {28, 110, 228, 190}, rainbowGreen, 0.03f},
        {WorkshopSlime::Butterfly, sunny, {140, 170, 220, 230}, wingPink, 0.15f}, // the butterfly
    };
    std::set<std::vector<std::uint8_t>> distinct;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.slime));
        const platform::TexturePtr t = paintWorkshopSlime(c.slime, "test/slime");
        ASSERT_EQ(t->width(), kWorkshopSlimePictureSize);
        ASSERT_EQ(t->height(), kWorkshopSlimePictureSize);
        EXPECT_EQ(t->name(), "test/slime");
        distinct.insert(t->pixels());
        EXPECT_GT(share(*t, {40, 40, 216, 140}, c.body), 0.45f) << "the body's colour";
        EXPECT_GT(share(*t, c.signAt, c.sign), c.signShare) << "its sign";
    }
    EXPECT_EQ(distinct.size(), 3u);
}

// Nothing is cut off by the picture's edge: the outermost pixels are clear all round.
TEST(WorkshopSlimePictures, NothingTouchesTheEdge) {
    for (const WorkshopSlime slime : {WorkshopSlime::Unicorn, WorkshopSlime::Rainbow, WorkshopSlime::Butterfly}) {
        const platform::TexturePtr t = paintWorkshopSlime(slime, "test/slime");
        const int last = kWorkshopSlimePictureSize - 1;
        for (int i = 0; i <= last; ++i) {
            for (const auto& [x, y] : {std::pair{i, 0}, std::pair{i, last}, std::pair{0, i}, std::pair{last, i}}) {
                ASSERT_LT(t->getPixel(x, y).a, 0.05f) << static_cast<int>(slime) << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace slime::assets
