/*
 * Checks the text renderer without any GL: strings become textures whose alpha holds the glyphs,
 * and results are cached, broken into lines and aligned. The tests use the installed DejaVu font
 * and are skipped without it. Expected widths come from measure() or from the images themselves,
 * so apart from a few loose limits no glyph size is written down.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::FontStyle;
using platform::LineAlign;
using platform::TextImage;
using platform::TextRenderer;

namespace {

class TextRendering : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
        if (!std::filesystem::exists(TextRenderer::kRegularFont)) {
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        }
    }

    // Columns of the image with any covered pixel.
    static std::pair<int, int> inkColumns(const platform::Texture& t, int fromRow, int toRow) {
        int first = t.width();
        int last = -1;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 0; x < t.width(); ++x) {
                if (t.getPixel(x, y).a > 0.5f) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }

    // New for each test, so the counts of cached and rasterised images start from zero.
    TextRenderer text;
};

TEST_F(TextRendering, DrawsWhiteGlyphsWhoseAlphaIsTheInk) {
    const TextImage& image = text.render("Hello", 32);
    ASSERT_NE(image.texture, nullptr);
    const platform::Texture& t = *image.texture;
    EXPECT_EQ(t.height(), image.lineHeight);
    EXPECT_GE(image.lineHeight, 32);
    EXPECT_EQ(t.width(), image.lineWidths.at(0));
    int inked = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const platform::Color c = t.getPixel(x, y);
            // Checked on transparent pixels too: the colour stays white everywhere and only the
            // alpha carries the shape.
            EXPECT_EQ(c.r, 1.0f);
            inked += c.a > 0.5f ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_GT(text.render("Hello Hello", 32).texture->width(), t.width());
    EXPECT_GT(text.render("Hello", 64).texture->height(), t.height());
}

TEST_F(TextRendering, TheSameStringAtTheSameSizeComesFromTheCache) {
    const platform::TexturePtr first = text.render("Play", 40).texture;
    // Equal pointers prove that the second request returned the stored image. Size and style
    // belong to the key, so 41 and Bold each add an image, which makes 3.
    EXPECT_EQ(text.render("Play", 40).texture, first);
    EXPECT_EQ(text.rasterisedCount(), 1);
    EXPECT_NE(text.render("Play", 41).texture, first);
    EXPECT_NE(text.render("Play", 40, FontStyle::Bold).texture, first);
    EXPECT_EQ(text.rasterisedCount(), 3);

    // Trimming drops images not asked for since: asking again rasterises again.
    text.endFrame();
    // Of the three cached images only the regular one at 40 is asked for after these frame ends,
    // so it alone outlives the trim.
    text.endFrame();
    text.render("Play", 40);
    text.trim(1);
    EXPECT_EQ(text.cachedCount(), 1);
}

TEST_F(TextRendering, LinesBreakAtNewlinesAndWrapAtTheWidthAndAlignInside) {
    const TextImage& twoLines = text.render("a\nlonger line", 24);
    EXPECT_EQ(twoLines.lineWidths.size(), 2u);
    EXPECT_EQ(twoLines.texture->height(), 2 * twoLines.lineHeight);

    // Limits are measured with the font itself, so the first break tests an exact fit: "one two"
    // may fill the whole width and only "three" moves on, without the space between them.
    const int twoWords = static_cast<int>(text.measure("one two", 24).x);
    const int all = static_cast<int>(text.measure("one two three", 24).x);
    EXPECT_EQ(text.breakLines("one two three", 24, FontStyle::Regular, twoWords),
              (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(text.breakLines("one two three", 24, FontStyle::Regular, all).size(), 1u);
    // A single word wider than the limit stays whole on one line instead of being cut.
    EXPECT_EQ(text.breakLines("unbreakable", 24, FontStyle::Regular, 5).size(), 1u);

    // The short top line sits left, centred or right over the longer bottom one (rows run bottom-up).
    struct Case {
        LineAlign align;
        bool touchesLeft;
        bool touchesRight;
    };
    for (const Case& c : {Case{LineAlign::Left, true, false}, Case{LineAlign::Center, false, false},
                          Case{LineAlign::Right, false, true}}) {
        const TextImage& image = text.render("i\nmmmmmm", 24, FontStyle::Regular, 0, c.align);
        // Rows from lineHeight upward hold the top line, so only the short "i" is scanned.
        const auto [first, last] = inkColumns(*image.texture, image.lineHeight, image.texture->height());
        const int w = image.texture->width();
        // "Touches" means ink in the outer quarter of the image, which allows for the glyph's own
        // side spacing. The centred "i" must reach neither quarter.
        EXPECT_EQ(first < w / 4, c.touchesLeft) << static_cast<int>(c.align);
        EXPECT_EQ(last > w * 3 / 4, c.touchesRight) << static_cast<int>(c.align);
    }
}

TEST_F(TextRendering, AnEmptyStringHasNoImageAndAMissingFontSaysSoOnce) {
    EXPECT_EQ(text.render("", 20).texture, nullptr);

    // Neither path exists. Two draws at different sizes and one measure all need the regular font,
    // yet together they may log its path only once; a failed draw gives no texture and a failed
    // measure gives width 0.
    TextRenderer broken("/nowhere/font.ttf", "/nowhere/bold.ttf");
    EXPECT_EQ(broken.render("x", 20).texture, nullptr);
    EXPECT_EQ(broken.render("y", 30).texture, nullptr);
    EXPECT_EQ(broken.measure("x", 20).x, 0.0f);
    int lines = 0;
    for (const platform::LogLine& line : platform::Log::lines()) {
        lines += line.text.find("/nowhere/font.ttf") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
