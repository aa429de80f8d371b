/*
 * Fixes the behaviour of a property list reader that pairs keys with values by their order and
 * does not follow the XML structure. A good read gives a map of texts; a failed one gives an empty
 * map and an error. The odd results in the second test are expected output, so a change to a real
 * XML parser would break them.
 */
#include "ads/catalogue/PlistCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using slime::catalogue::readPlistCatalogue;
using Values = std::map<std::string, std::string>;

namespace {

TEST(PlistCatalogue, ReadsACatalogueIntoKeysAndTexts) {
    const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
	<key>NumberOfGames</key>
	<integer>2</integer>
	<key> Game0 </key>
	<string>  com.studio.slime  </string>
	<key>Category0</key>
	<string>kids</string>
	<key>SplashLinks</key>
	<string>https://example.com/splash.plist</string></dict>
</plist>
)";
    const auto read = readPlistCatalogue(text);
    ASSERT_TRUE(read.ok) << read.error;
    // Spaces around keys and values are trimmed, and the integer stays the text "2". The last
    // value is found although the dictionary ends on the same line.
    EXPECT_EQ(read.values, (Values{{"NumberOfGames", "2"},
                                   {"Game0", "com.studio.slime"},
                                   {"Category0", "kids"},
                                   {"SplashLinks", "https://example.com/splash.plist"}}));
}

// Pairing goes by position: the n-th key takes the n-th value. A <true/> is not counted as a
// value, so two keys are left with one value and the whole read fails, while surplus values at the
// end do no harm.
TEST(PlistCatalogue, ReadsEdgeShapesTheWayTheGameAlwaysHas) {
    const struct {
        const char* name;
        std::string text;
        bool ok;
        Values values;
    } cases[] = {
        {"last value followed by the dictionary's end",
         "<dict><key>A</key><string>x</string></dict>",
         true,
         {{"A", "x"}}},
        {"the end on the same line without a closing string",
         "<key>A</key><string>x</dict></string>",
         true,
         {{"A", "x"}}},
        {"entities stay as written", "<key>A</key><string>a&amp;b</string>", true, {{"A", "a&amp;b"}}},
        {"an array: key and value keep the rest of their pieces",
         "<key>A</key><array><string>x</string></array><key>B</key><integer>1</integer>",
         true,
         {{"A<array>", "x</array>"}, {"B", "1"}}},
        {"surplus values are ignored", "<key>A</key><string>1</string><string>2</string>", true, {{"A", "1"}}},
        {"nothing at all", "", true, {}},
        {"a boolean value shifts the pairing until the values run out",
         "<key>A</key><true/><key>B</key><string>b</string>",
         false,
         {}},
        {"a key twice", "<key>A</key><string>1</string><key>A</key><string>2</string>", false, {}},
        {"an empty value before the end gives no value", "<key>A</key><string></string></dict>", false, {}},
        {"a key without a value", "<key>A</key>", false, {}},
        {"unclosed elements", "<key>A<string>b<integer>", true, {}},
    };
    for (const auto& c : cases) {
        const auto read = readPlistCatalogue(c.text);
        EXPECT_EQ(read.ok, c.ok) << c.name << ": " << read.error;
        // A failed read must not hand out the pairs found so far: with key A given twice, the
        // first pair was complete, yet the map has to be empty.
        EXPECT_EQ(read.values, c.values) << c.name;
        // The error text is filled exactly when ok is false, so callers may test either one.
        EXPECT_EQ(read.error.empty(), c.ok) << c.name;
    }
}

TEST(PlistCatalogue, HostileTextEndsQuicklyWithoutCrashing) {
    std::string deep;
    for (int i = 0; i < 200000; ++i) {
        // 200000 rounds make 400000 open elements in 2.6 million characters; a reader that called
        // itself for each level would run out of stack.
        deep += "<array><dict>";
    }
    const std::string manyKeys = [] {
        std::string s;
        for (int i = 0; i < 100000; ++i) {
            s += "<key>k" + std::to_string(i) + "</key><string>v</string>";
        }
        return s;
    }();
    // The NUL row is built from a count and a character, so its 200000 zero bytes are really part
    // of the text.
    const std::string texts[] = {
        deep,
        std::string(1 << 20, '<'),
        std::string(200000, '\0') + "<key>",
        manyKeys,
        std::string(300000, 'x') + "<key>" + std::string(300000, 'y') + "</key>",
        "<key></key><key></key><string></string><string></string>",
    };
    for (const std::string& text : texts) {
        const auto read = readPlistCatalogue(text);
        // Only the size is checked here, because these texts may succeed or fail; what matters is
        // that the call returns. 100000 is the number of keys in manyKeys.
        EXPECT_LE(read.values.size(), 100000u);
    }
    // The last key must be there, so the reader may not stop at some smaller number of entries.
    // at() throws when it is missing, which fails the test.
    EXPECT_EQ(readPlistCatalogue(manyKeys).values.at("k99999"), "v");
}

} // namespace
