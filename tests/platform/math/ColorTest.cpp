/*
 * Checks colours as hex text and as four float channels. Parsing takes 3, 4, 6 or 8 digits after a
 * hash, while writing always gives 8 upper-case digits, so a round trip is exact only for text in
 * that full form. Arithmetic treats alpha like the other channels.
 */
#include "MathTestSupport.h"

#include <cstdio>
#include <optional>
#include <string>

using mathtest::near;
using platform::Color;

TEST(Color, ParseAcceptsTheFourHexForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // A short-form digit is doubled, so 8 stands for 0x88 and not 0x80 or 0x08. Without alpha
    // digits alpha is 1.
    const float x88 = 0x88 / 255.0f;
    const Case cases[] = {
        {"#FFF", Color::white()},        {"#f80", {1, x88, 0, 1}},
        {"#0F08", {0, 1, 0, x88}},       {"#FF8800", {1, x88, 0, 1}},
        {"#ff880088", {1, x88, 0, x88}}, {"#AbCdEf", {0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1}},
        {"#00000000", Color::clear()},   {"#12345678", {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 0x78 / 255.0f}},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_TRUE(near(*parsed, c.expected, 1e-6f)) << c.text;
    }
}

TEST(Color, ParseRejectsEverythingElse) {
    // Several of these have an accepted length, such as "#-1-1-1", "#0x1234" and "#FF FF FF", so
    // only a check of every character turns them down. A lenient number parser could take the
    // sign, prefix or blank.
    for (const char* bad :
         {"", "#", "FFF", "FFFFFF", "#F", "#FF", "#FFFFF", "#FFFFFFF", "#FFFFFFFFF", "#GGG", "#12345G", "#-1-1-1",
          "FFFF", "1FFFFFF", " #FFF", "#FFF ", "#0x1234", "##FFFF", "#FF FF FF"}) {
        EXPECT_FALSE(Color::parse(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(Color, ToHexRoundsHalvesToEvenAndClamps) {
    EXPECT_EQ(Color::white().toHex(), "#FFFFFFFF");
    EXPECT_EQ(Color::clear().toHex(), "#00000000");
    // 0.5 * 255 = 127.5 -> 128; 2.5 -> 2; 3.5 -> 4; 1.5 -> 2.
    EXPECT_EQ((Color{0.5f, 2.5f / 255.0f, 3.5f / 255.0f, 1.5f / 255.0f}.toHex()), "#80020402");
    // Values outside 0 to 1 are clamped before conversion, and 0.999 x 255 = 254.745 rounds up to
    // FF.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.999f, 0.0f}.toHex()), "#FF00FF00");
    EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 0.8f}.toHex()), "#336699CC");
}

TEST(Color, EveryByteSurvivesParseAndToHex) {
    for (int v = 0; v < 256; ++v) {
        char text[16];
        // 7 is odd, so v x 7 modulo 256 visits each byte once and alpha is covered as fully as the
        // other channels. For v = 1 the text is #01FE0107.
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", v, 255 - v, v, (v * 7) % 256);
        const std::optional<Color> parsed = Color::parse(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->toHex(), text);
    }
}

TEST(Color, ArithmeticIsPerChannelIncludingAlpha) {
    EXPECT_EQ(Color{}.a, 1.0f);
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::yellow() * Color::cyan(), Color::green());
    // Sums are not clamped: the two opaque alphas add up to 2.
    EXPECT_EQ(Color::red() + Color::blue(), (Color{1, 0, 1, 2}));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
    // The factor is clamped, so 4 acts as 1 and gives the end colour.
    EXPECT_EQ(Color::lerp(Color::black(), Color::clear(), 4.0f), Color::clear());
}
