/*
 * Checks the static settings store: JSON is flattened to dotted names, typed getters read them
 * with a default, and faults are reported as error lines in the log. A load that fails leaves the
 * store empty, and a setting of the wrong kind gives the default plus one line. The store also
 * remembers which names were asked for, so that misspelt settings can be listed after a run. Store
 * and log are shared by the whole process, so the fixture resets them before each test.
 */
#include "platform/core/BuildSettings.h"

#include "app/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

class BuildSettingsTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so settings, read marks and log lines of one test
    // cannot reach the error counts of the next.
    BuildSettingsTest() {
        Log::setEcho(nullptr);
        Log::clear();
        StaticReset::resetAll();
    }

    // Counts error lines since the last Log::clear(); lines of other kinds are left out.
    static int errorLines() {
        int n = 0;
        for (const LogLine& line : Log::lines()) {
            n += line.kind == LogKind::Error ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BuildSettingsTest, ReadsFlatAndNestedKeysByKind) {
    // A dotted key and a nested object may share a prefix: "ads.switchDelay" and the object "ads"
    // live side by side because their full names differ.
    ASSERT_TRUE(BuildSettings::loadText(
        R"({"ads.switchDelay": 2.5, "ads": {"network": "test", "slots": {"count": 3}}, "debug": true})", "t.json"));
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("ads.switchDelay"), 2.5f);
    EXPECT_EQ(BuildSettings::getString("ads.network"), "test");
    EXPECT_EQ(BuildSettings::getInt("ads.slots.count"), 3);
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("ads.slots.count"), 3.0f);
    EXPECT_TRUE(BuildSettings::getBool("debug"));
    EXPECT_TRUE(BuildSettings::has("ads.network"));
    // An object is only a path to its members and is no setting itself.
    EXPECT_FALSE(BuildSettings::has("ads"));
    // A name that is not set gives the default silently; the count of 0 below depends on that.
    EXPECT_EQ(BuildSettings::getInt("unset", 9), 9);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(BuildSettingsTest, AValueOfAnotherKindGivesTheDefaultWithOneErrorLine) {
    // Each member is read once as a kind it does not have: a fraction and a number above
    // 2147483647 as int, text as float, the number 1 as bool, a list as text. That makes five
    // error lines.
    ASSERT_TRUE(BuildSettings::loadText(R"({"n": 2.5, "s": "x", "b": 1, "big": 3000000000, "list": [1]})", "t.json"));
    EXPECT_EQ(BuildSettings::getInt("n", -1), -1);
    EXPECT_EQ(BuildSettings::getInt("big", -1), -1);
    EXPECT_EQ(BuildSettings::getFloat("s", -1), -1);
    EXPECT_EQ(BuildSettings::getBool("b", false), false);
    EXPECT_EQ(BuildSettings::getString("list", "d"), "d");
    EXPECT_EQ(errorLines(), 5);
    EXPECT_TRUE(Log::hasLine("Build setting \"big\" is 3000000000, not a whole number"));
}

TEST_F(BuildSettingsTest, AMissingOrMalformedFileLeavesNoSettings) {
    app_tests::TempFolder folder;
    // In turn: text cut short, a list and a number at the root, and one name, a.b, defined both
    // flat and nested.
    const char* bad[] = {"{\"a\": ", "[1]", "3", R"({"a.b": 1, "a": {"b": 2}})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Planted before each load to show that a failed load also drops what was set earlier.
        BuildSettings::set("left", 1);
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before load reads it.
        std::ofstream(folder / "c.json") << text;
        Log::clear();
        EXPECT_FALSE(BuildSettings::load(folder / "c.json"));
        EXPECT_FALSE(BuildSettings::has("left"));
        EXPECT_EQ(errorLines(), 1);
    }
    EXPECT_FALSE(BuildSettings::load(folder / "none.json"));
    EXPECT_TRUE(Log::hasLine("none.json cannot be read"));
}

// Wraps inner in the given number of brackets: nested(2, "[", "]", "") gives "[[]]".
std::string nested(int levels, const char* open, const char* close, const char* inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < levels; ++i) {
        text += close;
    }
    return text;
}

TEST_F(BuildSettingsTest, DeepNestingAndNulBytesAreMalformedBeforeAnythingIsRead) {
    using namespace std::string_literals;
    const int deepest = BuildSettings::kMaxNesting;
    struct Case {
        std::string text;
        const char* why; ///< nullptr: loads
    };
    // The NUL rows use the s suffix, which keeps the bytes after the NUL. Both have it at offset
    // 8, since {"a": 1} and {"a": "x are 8 characters each. The depth rows sit exactly on the
    // limit and one above it, and lists count as levels just as objects do.
    const Case cases[] = {
        {nested(20000, "{\"a\":", "}", "1"), "it nests deeper than 16 levels"},
        {"{\"a\": " + nested(20000, "[", "]", "") + "}", "it nests deeper than 16 levels"},
        {nested(deepest, "{\"a\":", "}", "1"), nullptr},
        {nested(deepest + 1, "{\"a\":", "}", "1"), "it nests deeper than 16 levels"},
        {"{\"a\": 1}\0garbage"s, "it holds a NUL byte at offset 8"},
        {"{\"a\": \"x\0y\"}"s, "it holds a NUL byte at offset 8"},
        // Brackets inside a string are text, an escaped quote does not end it.
        {"{\"a\": \"" + nested(100, "[", "]", "") + "\\\"{\"}", nullptr},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, so that a failure does not print 20000 levels of brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        Log::clear();
        const bool loaded = BuildSettings::loadText(c.text, "deep.json");
        EXPECT_EQ(loaded, c.why == nullptr);
        if (c.why != nullptr) {
            EXPECT_TRUE(Log::hasLine(std::string("Build settings file deep.json is malformed: ") + c.why));
            EXPECT_EQ(errorLines(), 1);
            // In the first NUL row, everything before the NUL is a complete object setting a to 1;
            // it must not have been taken in.
            EXPECT_FALSE(BuildSettings::has("a"));
        } else {
            EXPECT_EQ(errorLines(), 0);
        }
    }
    // Reads what the last row of the table loaded, so that row has to stay last. The escaped quote
    // arrives as a plain quote inside the value.
    EXPECT_EQ(BuildSettings::getString("a"), nested(100, "[", "]", "") + "\"{");
}

TEST_F(BuildSettingsTest, ANumberBeyondAFloatReadsAsTheDefaultWithOneLine) {
    // A float ends near 3.4028e38: 1e39 is beyond it on either side, and 3.4e38 just fits. The
    // message can still show 1e+39, as a double holds it.
    ASSERT_TRUE(BuildSettings::loadText(R"({"huge": 1e39, "low": -1e39, "edge": 3.4e38, "tiny": 1e-50})", "t.json"));
    EXPECT_EQ(BuildSettings::getFloat("huge", 2.0f), 2.0f);
    EXPECT_EQ(BuildSettings::getFloat("low", 2.0f), 2.0f);
    EXPECT_EQ(errorLines(), 2);
    EXPECT_TRUE(Log::hasLine("Build setting \"huge\" is 1e+39, beyond the range"));
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("edge"), 3.4e38f);
    // Too small is no error: 1e-50 rounds to 0, and the result is that 0 and not the default 2.
    EXPECT_EQ(BuildSettings::getFloat("tiny", 2.0f), 0.0f);
    EXPECT_EQ(errorLines(), 2);
}

TEST_F(BuildSettingsTest, SettingsThatNoReadAskedForAreNamedOneLineEach) {
    ASSERT_TRUE(BuildSettings::loadText(
        R"({"ads": {"switchDelay": 3, "swtichDelay": 4, "bannerId": "b"}, "debug": true, "debgu": 1})", "t.json"));
    EXPECT_EQ(BuildSettings::getInt("ads.switchDelay", 6), 3);
    EXPECT_TRUE(BuildSettings::has("ads.bannerId"));        // asking is reading, whatever the answer is used for
    EXPECT_EQ(BuildSettings::getString("debug", "x"), "x"); // of the wrong kind, but known
    // Asking for a name that the text does not hold must not add it to the unread list.
    EXPECT_EQ(BuildSettings::getInt("never.set", 1), 1);
    // Drops the line that the read of debug as text has just logged, so that only the report's own
    // lines are counted.
    Log::clear();

    EXPECT_EQ(BuildSettings::unread(), (std::vector<std::string>{"ads.swtichDelay", "debgu"}));
    EXPECT_EQ(BuildSettings::reportUnread(), 2u);
    EXPECT_EQ(errorLines(), 2);
    EXPECT_TRUE(Log::hasLine("Build setting \"ads.swtichDelay\" is not known to any part of the game that ran"));
    EXPECT_TRUE(Log::hasLine("Build setting \"debgu\" is not known"));

    // A fresh run forgets what the last one read.
    StaticReset::resetAll();
    ASSERT_TRUE(BuildSettings::loadText(R"({"ads.switchDelay": 3})", "t.json"));
    // ads.switchDelay was read before the reset, and now counts as unread again.
    EXPECT_EQ(BuildSettings::unread(), std::vector<std::string>{"ads.switchDelay"});
}

TEST_F(BuildSettingsTest, SetKeepsEachKindAndResetForgetsEverything) {
    BuildSettings::set("s", "text");
    BuildSettings::set("i", 4);
    // Stored as a double and read back as a float; 0.5 is exact in both.
    BuildSettings::set("f", 0.5);
    BuildSettings::set("b", true);
    EXPECT_EQ(BuildSettings::getString("s"), "text");
    EXPECT_EQ(BuildSettings::getInt("i"), 4);
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("f"), 0.5f);
    EXPECT_TRUE(BuildSettings::getBool("b"));
    StaticReset::resetAll();
    EXPECT_FALSE(BuildSettings::has("s"));
}

} // namespace
} // namespace platform
