/*
 * Checks how a list of slimes turns into JSON text and back, and which resource names are
 * accepted. toJson writes the list; readSlimeList returns the list together with a verdict on the
 * text and the number of members that fell back to their defaults. A bad or absent member costs
 * only itself, never the slime or the list. The tests share no state and need no order.
 */
#include "activities/simulator/SlimeInfo.h"
#include "activities/simulator/Global.h"

#include <gtest/gtest.h>

#include <string>

namespace slime {
namespace {

// A slime unlike the default entries. The damping of 0.123456 has six digits, so a writer that
// rounds too early would fail the round trip.
SlimeInfo created() {
    SlimeInfo s;
    s.m_fRestDistanceScalar = 0.55f;
    s.m_fVelocityDamping = 0.123456f;
    s.m_fDelay = 0.0f;
    s.m_strColor = "#ED2993FF";
    s.m_nEffect = 3;
    s.m_strSound = "forest";
    return s;
}

TEST(SlimeInfo, IsWrittenInTheStoredFormAndReadsBackTheSame) {
    const SlimeInfoList defaults = Global::defaultSlimes();
    const std::string text = toJson(defaults);
    // rfind with position 0 can only match at the very start, so this is a test for a prefix. It
    // pins the order of the members and the short form of the numbers, such as 0.95 and 10.
    EXPECT_EQ(
        text.rfind("{\"m_slimeList\":[{\"m_nTexture\":0,\"m_fRestDistanceScalar\":0.95,\"m_fVelocityDamping\":0.05,"
                   "\"m_fDelay\":10,\"m_strMaterial\":\"food\",\"m_strColor\":\"#FFFFFF00\",\"m_nEffect\":-1,"
                   "\"m_strSound\":\"slime\",\"m_strThumb\":\"food0\"},{\"m_nTexture\":1,",
                   0),
        0u)
        << text.substr(0, 300);
    EXPECT_NE(text.find("\"m_nTexture\":22,\"m_fRestDistanceScalar\":0.55,\"m_fVelocityDamping\":0.1,\"m_fDelay\":0,"),
              std::string::npos);

    SlimeInfoList list = defaults;
    list.m_slimeList.insert(list.m_slimeList.begin(), created());
    const SlimeListRead read = readSlimeList(toJson(list));
    EXPECT_EQ(read.text, SlimeListText::Whole);
    EXPECT_EQ(read.defaultedMembers, 0u);
    EXPECT_EQ(read.list, list);
}

// Lists an earlier version wrote: floats in long notation, members in any order, spaces.
TEST(SlimeInfo, ReadsListsInOtherNotations) {
    // 0.550000011920929 is the float nearest to 0.55 written out in full, and 1e-1 is 0.1. Both
    // must read as the very floats that default slime 3 holds.
    const SlimeListRead read = readSlimeList(
        R"({ "m_slimeList" : [ {"m_strThumb":"food3","m_nTexture":3,"m_fRestDistanceScalar":0.550000011920929,)"
        R"("m_fVelocityDamping":1e-1,"m_fDelay":0.0,"m_strMaterial":"food","m_strColor":"#ffffff00","m_nEffect":-1,)"
        R"("m_strSound":"slime"} ] })");
    ASSERT_EQ(read.text, SlimeListText::Whole);
    ASSERT_EQ(read.list.m_slimeList.size(), 1u);
    SlimeInfo expected = Global::defaultSlimes().m_slimeList[3];
    expected.m_strColor = "#ffffff00"; // kept as written
    EXPECT_EQ(read.list.m_slimeList[0], expected);
}

TEST(SlimeInfo, AnAbsentListIsNoList) {
    for (const char* text : {"", "  ", "{}", "{\"other\":1}"}) {
        const SlimeListRead read = readSlimeList(text);
        EXPECT_EQ(read.text, SlimeListText::Absent) << text;
        EXPECT_TRUE(read.list.m_slimeList.empty()) << text;
    }
}

// Each member out of kind or range reads as its default, alone; the list stays whole.
TEST(SlimeInfo, MembersOutOfRangeReadAsDefaults) {
    // The value is raw JSON, quotes included, so a row can also give the wrong kind. Some rows sit
    // just past a limit: texture 23, where 22 is the last. 1e39 is a valid double but too large
    // for a float.
    const struct {
        const char* member;
        const char* value;
    } cases[] = {
        {"m_nTexture", "23"},
        {"m_nTexture", "-1"},
        {"m_nTexture", "2.5"},
        {"m_nTexture", "99999999999999"},
        {"m_fRestDistanceScalar", "0"},
        {"m_fRestDistanceScalar", "1e300"},
        {"m_fVelocityDamping", "-0.1"},
        {"m_fVelocityDamping", "5"},
        {"m_fVelocityDamping", "\"0.5\""},
        {"m_fDelay", "-1"},
        {"m_fDelay", "1e39"},
        {"m_fDelay", "null"},
        {"m_strMaterial", "\"\""},
        {"m_strMaterial", "\"../../prefs\""},
        {"m_strMaterial", "\"a/b\""},
        {"m_strMaterial", "7"},
        {"m_strColor", "\"red\""},
        {"m_strColor", "\"#12345\""},
        {"m_strColor", "\"#GGGGGGGG\""},
        {"m_nEffect", "5"},
        {"m_nEffect", "-2"},
        {"m_strSound", "\".hidden\""},
        {"m_strSound", "[\"slime\"]"},
        {"m_strThumb", "\"food0\\u0000x\""},
        {"m_strThumb", "{}"},
    };
    const SlimeInfo fallback;
    for (const auto& c : cases) {
        // The tested member comes last in the object. When it is m_nEffect or m_strSound, the key
        // appears twice, and the later, bad value decides: the result is the default, not the 2 or
        // rain before it.
        const std::string text = std::string("{\"m_slimeList\":[{\"m_nEffect\":2,\"m_strSound\":\"rain\",\"") +
                                 c.member + "\":" + c.value + "}]}";
        const SlimeListRead read = readSlimeList(text);
        ASSERT_EQ(read.text, SlimeListText::Whole) << text;
        ASSERT_EQ(read.list.m_slimeList.size(), 1u) << text;
        SlimeInfo expected = fallback;
        if (std::string(c.member) != "m_nEffect") {
            expected.m_nEffect = 2;
        }
        if (std::string(c.member) != "m_strSound") {
            expected.m_strSound = "rain";
        }
        EXPECT_EQ(read.list.m_slimeList[0], expected) << text;
        // The absent members and the rejected one.
        const bool sharesAKey = std::string(c.member) == "m_nEffect" || std::string(c.member) == "m_strSound";
        // A slime has nine members. Normally two are good, so 9 - 2 = 7 are defaulted: six absent
        // and one rejected. When the tested key repeats one of the two, only one good member is
        // left, and 9 - 1 = 8.
        EXPECT_EQ(read.defaultedMembers, sharesAKey ? 8u : 7u) << text;
    }
}

TEST(SlimeInfo, ResourceNamesStayInsideTheirFolder) {
    for (const char* good : {"food", "food22", "img_eff0", "Bubble Slime", "a-b.c"}) {
        EXPECT_TRUE(isResourceName(good)) << good;
    }
    // Path separators, a leading dot, two dots in a row, control characters and letters beyond
    // ASCII are all refused. A single dot inside a name and a space are fine, as the names above
    // show.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", ".food", "a..b", "f\no", "naïve"}) {
        EXPECT_FALSE(isResourceName(bad)) << bad;
    }
    // Every letter is allowed here; the length of 65 alone makes the name unacceptable.
    EXPECT_FALSE(isResourceName(std::string(65, 'a')));
}

} // namespace
} // namespace slime
