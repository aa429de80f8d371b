#include "platform/core/BuildSettings.h"

#include "app/TempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

class BuildSettingsTest : public ::testing::Test {
protected:
    BuildSettingsTest() {
        Log::setEcho(nullptr);
        Log::clear();
        StaticReset::resetAll();
    }

    static int errorLines() {
        int n = 0;
        for (const LogLine& line : Log::lines()) {
            n += line.kind == LogKind::Error ? 1 : 0;
        }
        return n;
    }
};

TEST_F(BuildSettingsTest, ReadsFlatAndNestedKeysByKind) {
    ASSERT_TRUE(BuildSettings::loadText(
        R"({"ads.switchDelay": 2.5, "ads": {"network": "test", "slots": {"count": 3}}, "debug": true})", "t.json"));
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("ads.switchDelay"), 2.5f);
    EXPECT_EQ(BuildSettings::getString("ads.network"), "test");
    EXPECT_EQ(BuildSettings::getInt("ads.slots.count"), 3);
    EXPECT_FLOAT_EQ(BuildSettings::getFloat("ads.slots.count"), 3.0f);
    EXPECT_TRUE(BuildSettings::getBool("debug"));
    EXPECT_TRUE(BuildSettings::has("ads.network"));
    EXPECT_FALSE(BuildSettings::has("ads"));
    EXPECT_EQ(BuildSettings::getInt("unset", 9), 9);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(BuildSettingsTest, AValueOfAnotherKindGivesTheDefaultWithOneErrorLine) {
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
    const char* bad[] = {"{\"a\": ", "[1]", "3", R"({"a.b": 1, "a": {"b": 2}})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        BuildSettings::set("left", 1);
        std::ofstream(folder / "c.json") << text;
        Log::clear();
        EXPECT_FALSE(BuildSettings::load(folder / "c.json"));
        EXPECT_FALSE(BuildSettings::has("left"));
        EXPECT_EQ(errorLines(), 1);
    }
    EXPECT_FALSE(BuildSettings::load(folder / "none.json"));
    EXPECT_TRUE(Log::hasLine("none.json cannot be read"));
}

TEST_F(BuildSettingsTest, SetKeepsEachKindAndResetForgetsEverything) {
    BuildSettings::set("s", "text");
    BuildSettings::set("i", 4);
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
