/*
 * Checks the saved slime list, the start counter behind the rating prompt and the store id
 * setting. Tests put text into Prefs, call Global::loadData() and then compare three things: the
 * list in memory, the text left in the store and the lines in the log. The list, the store and the
 * log are shared static state, so every test begins from a reset.
 */
#include "activities/simulator/Global.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace slime {
namespace {

using platform::Log;
using platform::LogKind;
using platform::Prefs;

// Resets the static state both before and after each test, so neither an earlier suite nor a later
// one sees slimes or preferences from here.
class GlobalTest : public ::testing::Test {
protected:
    GlobalTest() {
        Log::setEcho(nullptr);
        Log::clear();
        platform::StaticReset::resetAll();
    }
    ~GlobalTest() override { platform::StaticReset::resetAll(); }

    static size_t errorLines() {
        size_t n = 0;
        for (const auto& line : Log::lines()) {
            n += line.kind == LogKind::Error ? 1 : 0;
        }
        return n;
    }

    // Returns the live list by reference, so each call shows the result of the latest load or add.
    static const std::vector<SlimeInfo>& slimes() { return Global::m_slimeData.m_slimeList; }
};

// Records from here differ only in the effect number, which lets a test tell by number which
// record ended up where.
SlimeInfo made(int effect) {
    SlimeInfo s;
    s.m_strColor = "#0FA083FF";
    s.m_nEffect = effect;
    s.m_strSound = "waves";
    return s;
}

TEST_F(GlobalTest, FirstStartBuildsAndWritesTheDefaults) {
    Global::loadData();
    ASSERT_EQ(slimes().size(), 23u);
    EXPECT_EQ(slimes()[0].m_strThumb, "food0");
    EXPECT_EQ(slimes()[22].m_strThumb, "food22");
    EXPECT_EQ(slimes()[4].m_fVelocityDamping, 0.8f);     // type 0
    EXPECT_EQ(slimes()[3].m_fRestDistanceScalar, 0.55f); // type 2
    EXPECT_EQ(slimes()[3].m_fDelay, 0.0f);
    EXPECT_EQ(Prefs::getString("slime_list"), toJson(Global::defaultSlimes()));
    // Each load counts as one start, so the second load below brings the counter to 2.
    EXPECT_EQ(Prefs::getInt("rateCount"), 1);
    EXPECT_TRUE(Log::hasLine("LoadData"));
    EXPECT_TRUE(Log::hasLine("1->{}"));
    EXPECT_TRUE(Log::hasLine("SaveData"));
    EXPECT_EQ(errorLines(), 0u);

    // An empty list counts as none.
    Prefs::setString("slime_list", "{\"m_slimeList\":[]}");
    Global::loadData();
    EXPECT_EQ(slimes().size(), 23u);
    EXPECT_EQ(Prefs::getInt("rateCount"), 2);
}

TEST_F(GlobalTest, AStoredListIsUsedUnchanged) {
    SlimeInfoList one;
    one.m_slimeList.push_back(made(1));
    const std::string text = toJson(one);
    Prefs::setString("slime_list", text);
    Global::loadData();
    EXPECT_EQ(Global::m_slimeData, one);
    EXPECT_EQ(Prefs::getString("slime_list"), text);
    // A list that reads whole is not written back; only building or repairing one saves.
    EXPECT_FALSE(Log::hasLine("SaveData"));
}

// A damaged text is kept aside, the records that parse come first, then the defaults they lack, and the
// repaired list is written back.
TEST_F(GlobalTest, ADamagedListKeepsItsTextAsideAndRecoversWhatParses) {
    SlimeInfoList stored = Global::defaultSlimes();
    // Both inserts go to the front, so the order is made(4), made(0), food0, food1 and so on, 25
    // records in all.
    stored.m_slimeList.insert(stored.m_slimeList.begin(), made(0));
    stored.m_slimeList.insert(stored.m_slimeList.begin(), made(4));
    const std::string whole = toJson(stored);
    const std::string oneRecord = toJson(SlimeInfoList{{made(2)}});
    // The opening {"m_slimeList":[ is 16 characters and the closing ]} is 2, so dropping 18 leaves
    // the bare record.
    const std::string record = oneRecord.substr(16, oneRecord.size() - 18); // {...} alone
    const struct {
        const char* name;
        std::string text;
        size_t recovered;
        // How many of the recovered records are themselves defaults and so must not be added
        // again.
        size_t defaultsRecovered;
    } cases[] = {
        {"cut in the fourth record", whole.substr(0, whole.find("food1\"")), 3, 1},
        {"cut after the list's last record", whole.substr(0, whole.size() - 2), 25, 23},
        {"not JSON", "slime!!", 0, 0},
        {"a list where the object belongs", "[" + record + "]", 0, 0},
        {"no array under the key", "{\"m_slimeList\":5}", 0, 0},
        {"an entry that is not a record", "{\"m_slimeList\":[7," + record + "]}", 1, 0},
        {"bytes that are not UTF-8", "{\"m_slimeList\":[" + record + ",{\"m_strThumb\":\"\xff\xfe\"}]}", 1, 0},
        {"a NUL byte", std::string("{\"m_slimeList\":[") + record + std::string(1, '\0') + "]}", 1, 0},
        {"braces inside a name", "{\"m_slimeList\":[{\"m_strThumb\":\"}{\"," + record.substr(1) + ",{\"m_nT", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store as well, so that every case finds the first corrupt slot free.
        platform::StaticReset::resetAll();
        Log::clear();
        Prefs::setString("slime_list", c.text);
        Global::loadData();
        EXPECT_EQ(Prefs::getString("slime_list_corrupt_1"), c.text);
        EXPECT_EQ(errorLines(), 1u);
        EXPECT_TRUE(Log::hasLine("slime_list_corrupt_1"));
        // Every default is there once, after the recovered records.
        ASSERT_EQ(slimes().size(), c.recovered + 23 - c.defaultsRecovered);
        if (c.recovered > 0) {
            // A case that recovers one record holds made(2); the longer ones start with made(4),
            // the last one inserted at the front.
            EXPECT_EQ(slimes()[0], c.recovered == 1 ? made(2) : made(4));
        }
        for (const SlimeInfo& fallback : Global::defaultSlimes().m_slimeList) {
            EXPECT_EQ(std::count(slimes().begin(), slimes().end(), fallback), 1) << fallback.m_strThumb;
        }
        // The repaired list is what the store holds now, and it reads whole.
        const SlimeListRead again = readSlimeList(Prefs::getString("slime_list"));
        EXPECT_EQ(again.text, SlimeListText::Whole);
        EXPECT_EQ(again.list, Global::m_slimeData);
    }
}

TEST_F(GlobalTest, DamagedTextsAreKeptOnceEachInBoundedSlots) {
    // The load repairs the stored text, so the damaged one has to be put back before the second
    // load. Being the same text, it takes no second slot.
    for (int i = 0; i < 2; ++i) {
        Prefs::setString("slime_list", "broken");
        Global::loadData();
    }
    EXPECT_EQ(Prefs::getString("slime_list_corrupt_1"), "broken");
    EXPECT_FALSE(Prefs::hasKey("slime_list_corrupt_2"));
    // Texts 2 to 5 fill the remaining slots. Texts 6 and 7 find none free and replace the last
    // one, so slot 5 ends with "broken 7" and the first damaged texts survive.
    for (int i = 2; i <= Global::kCorruptKeys + 2; ++i) {
        Prefs::setString("slime_list", "broken " + std::to_string(i));
        Global::loadData();
    }
    EXPECT_EQ(Prefs::getString("slime_list_corrupt_2"), "broken 2");
    EXPECT_EQ(Prefs::getString("slime_list_corrupt_5"), "broken 7");
    EXPECT_FALSE(Prefs::hasKey("slime_list_corrupt_6"));
}

TEST_F(GlobalTest, TheListKeepsTheNewestTwoHundred) {
    Global::loadData();
    for (int i = 0; i < 200; ++i) {
        Global::addSlime(made(i % 5));
    }
    // The 200 adds have already pushed out all 23 defaults. This one pushes out the record made
    // with i = 0, leaving i = 1, made(1), at the end.
    Global::addSlime(made(-1));
    ASSERT_EQ(slimes().size(), Global::kMaxSlimes);
    EXPECT_EQ(slimes()[0], made(-1));
    EXPECT_EQ(slimes()[199], made(1)); // the defaults went first, then the oldest made ones
    EXPECT_EQ(readSlimeList(Prefs::getString("slime_list")).list, Global::m_slimeData);
    EXPECT_TRUE(Log::hasLine("201 slimes were made; the newest 200 are kept"));

    // A longer list stored by someone else is cut the same way when it loads.
    SlimeInfoList longer;
    longer.m_slimeList.assign(250, made(2));
    // New slimes go to the front, so the cut must take the tail; the marked first record shows
    // that it does.
    longer.m_slimeList[0] = made(3);
    Prefs::setString("slime_list", toJson(longer));
    Global::loadData();
    ASSERT_EQ(slimes().size(), Global::kMaxSlimes);
    EXPECT_EQ(slimes()[0], made(3));
}

TEST_F(GlobalTest, TheRatingCountCountsStartsAndStopsAtTheLargestInt) {
    EXPECT_FALSE(Global::canRate());
    for (int i = 0; i < 4; ++i) {
        Global::increaseRate();
    }
    EXPECT_TRUE(Global::canRate());
    // At INT_MAX one more increment would overflow a signed int, which is undefined, so the
    // counter has to stay where it is.
    Prefs::setInt("rateCount", INT_MAX);
    Global::increaseRate();
    EXPECT_EQ(Prefs::getInt("rateCount"), INT_MAX);
}

TEST_F(GlobalTest, TheStoreIdIsABuildSetting) {
    EXPECT_EQ(Global::AppStoreID(), 0u);
    platform::BuildSettings::set("simulator.appStoreId", 1234567);
    EXPECT_EQ(Global::AppStoreID(), 1234567u);
    // A negative id gives 0 and one error line instead of wrapping to a huge unsigned number. The
    // unset id read first gives 0 without an error.
    platform::BuildSettings::set("simulator.appStoreId", -5);
    EXPECT_EQ(Global::AppStoreID(), 0u);
    EXPECT_EQ(errorLines(), 1u);
}

} // namespace
} // namespace slime
