/*
 * Checks two steps that stand between a downloaded catalogue and the game: which store ids may
 * become a market address, and how the catalogue JSON becomes typed lists. The JSON reader has two
 * grades of failure. Text that is no catalogue gives ok == false with an error, while a bad entry
 * or member inside good JSON leaves ok true, is dropped or defaulted, and is named in problems.
 * Most tests are tables whose rows run through one loop, with the row's name or value printed when
 * a check fails.
 */
#include "ads/catalogue/CrossPromotionData.h"
#include "ads/catalogue/StoreId.h"

#include <gtest/gtest.h>

#include <string>

using slime::catalogue::readCrossPromotionJson;

namespace {

TEST(StoreId, OnlyPackageIdsBecomeStoreAddresses) {
    // The rows fix the edges of the rule: 255 characters pass and 256 do not, an id without a dot
    // passes, and an empty part (leading, trailing or doubled dot) is refused. The é row is two
    // bytes outside ASCII, which are refused too.
    const struct {
        std::string id;
        bool ok;
    } cases[] = {
        {"com.studio.slime", true},
        {"com.Studio_2.game3", true},
        {"single", true},
        {std::string(255, 'a'), true},
        {"", false},
        {std::string(256, 'a'), false},
        {".com.a", false},
        {"com.a.", false},
        {"com..a", false},
        {"com.a&referrer=x", false},
        {"com.a/../b", false},
        {"com.a b", false},
        {"com.a\n", false},
        {"com.a#x", false},
        {"caf\xc3\xa9.game", false},
        {"com-a.b", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slime::catalogue::isPackageId(c.id), c.ok) << c.id;
        // storeAddress must agree with isPackageId on every row. The id goes into the address
        // unescaped, so an id holding & or # would otherwise change what the address means.
        EXPECT_EQ(slime::catalogue::storeAddress(c.id).has_value(), c.ok) << c.id;
    }
    EXPECT_EQ(slime::catalogue::storeAddress("com.a.b"), "market://details?id=com.a.b");
}

TEST(CrossPromotionJson, ReadsTheCatalogueShape) {
    const auto read = readCrossPromotionJson(R"({
        "interstitialGamesList": {"interstitialDataList": [
            {"storeID": "com.a.one", "portraitImagePath": "https://cdn.example.com/p1.png",
             "landscapeImagePath": "https://cdn.example.com/l1.png", "extra": 5}]},
        "bannerGamesList": {"bannerRefreshTime": 25, "bannerDataList": [
            {"storeID": "com.a.two", "portraitImagePath": "http://cdn.example.com/b.png"}]},
        "somethingElse": [1, 2, 3]})");
    ASSERT_TRUE(read.ok) << read.error;
    // "extra" and "somethingElse" are unknown members; they are passed over without a problem
    // line, so a catalogue with added members still loads.
    EXPECT_TRUE(read.problems.empty());
    const auto& inter = read.data.interstitialGamesList.interstitialDataList;
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0].storeID, "com.a.one");
    EXPECT_EQ(inter[0].portraitImagePath, "https://cdn.example.com/p1.png");
    EXPECT_EQ(inter[0].landscapeImagePath, "https://cdn.example.com/l1.png");
    EXPECT_EQ(read.data.bannerGamesList.bannerRefreshTime, 25);
    ASSERT_EQ(read.data.bannerGamesList.bannerDataList.size(), 1u);
    // A picture address that is absent is an empty string and no problem, as long as the entry has
    // the other one. This entry also shows that http is accepted beside https.
    EXPECT_EQ(read.data.bannerGamesList.bannerDataList[0].landscapeImagePath, "");
}

TEST(CrossPromotionJson, MissingMembersKeepTheirDefaults) {
    const auto read = readCrossPromotionJson(R"({"bannerGamesList": {"bannerDataList": []}})");
    ASSERT_TRUE(read.ok);
    EXPECT_TRUE(read.data.interstitialGamesList.interstitialDataList.empty());
    // The banner group is present but its refresh time is not, so the default of 10 stays. The
    // interstitial group is missing altogether and gives an empty list.
    EXPECT_EQ(read.data.bannerGamesList.bannerRefreshTime, 10);
    EXPECT_TRUE(readCrossPromotionJson("{}").ok);
}

TEST(CrossPromotionJson, UnsafeEntriesAndMembersAreSetAsideAndNamed) {
    const struct {
        const char* name;
        std::string entry;
        // Whether the entry survives. One bad picture address is only emptied when the other is
        // usable; a bad store id or no usable picture drops the entry.
        bool kept;
        const char* problem;
    } cases[] = {
        {"store id with a query", R"({"storeID": "com.a&x=1", "portraitImagePath": "https://e.com/p.png"})", false,
         "storeID is not a package id"},
        {"store id missing", R"({"portraitImagePath": "https://e.com/p.png"})", false, "storeID is not a package id"},
        {"store id a number", R"({"storeID": 7, "portraitImagePath": "https://e.com/p.png"})", false,
         "storeID is not text"},
        {"a script address", R"({"storeID": "com.a", "portraitImagePath": "javascript:x",
                                  "landscapeImagePath": "https://e.com/l.png"})",
         true, "portraitImagePath is not an http or https address"},
        {"a file address only", R"({"storeID": "com.a", "landscapeImagePath": "file:///etc/passwd"})", false,
         "no picture address"},
        {"not an object", R"("com.a")", false, "is not an object"},
    };
    for (const auto& c : cases) {
        // The entry is spliced in as the sole element of the list, so the list afterwards holds
        // exactly one item or none.
        const auto read =
            readCrossPromotionJson(R"({"interstitialGamesList": {"interstitialDataList": [)" + c.entry + "]}}");
        ASSERT_TRUE(read.ok) << c.name;
        const auto& list = read.data.interstitialGamesList.interstitialDataList;
        EXPECT_EQ(list.size(), c.kept ? 1u : 0u) << c.name;
        if (c.kept) {
            // The one kept row has a javascript: portrait and a good landscape: the portrait must
            // come back empty, not as it was written.
            EXPECT_EQ(list[0].portraitImagePath, "") << c.name;
        }
        // The text may stand in any of the problem lines, because one entry can give several, such
        // as a refused address and then the lack of a picture.
        bool named = false;
        for (const std::string& p : read.problems) {
            named = named || p.find(c.problem) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.name;
    }
}

TEST(CrossPromotionJson, ARefreshTimeMustBeA32BitWholeNumber) {
    // An int ends at 2147483647, so 3000000000 is out of range, and 18446744073709551615 (2^64 -
    // 1) would turn into -1 if it were simply cast. A null counts as a value of the wrong kind,
    // not as a missing member.
    for (const char* value : {"\"15\"", "1.5", "1e20", "3000000000", "-3000000000", "18446744073709551615", "null"}) {
        const auto read =
            readCrossPromotionJson(std::string(R"({"bannerGamesList": {"bannerRefreshTime": )") + value + "}}");
        ASSERT_TRUE(read.ok) << value;
        EXPECT_EQ(read.data.bannerGamesList.bannerRefreshTime, 10) << value;
        // Exactly one line: the bad value is reported once, and falling back to the default adds
        // no second problem.
        EXPECT_EQ(read.problems.size(), 1u) << value;
    }
}

TEST(CrossPromotionJson, TextThatIsNoCatalogueFailsWhole) {
    const struct {
        const char* name;
        // A std::string and not a char pointer, so the row with a NUL keeps the bytes behind it.
        // Read as a C string, that row would end at "{}" and pass as an empty catalogue.
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "not JSON"},
        {"cut short", R"({"bannerGamesList": {)", "not JSON"},
        {"a list at the root", "[]", "not a JSON object"},
        {"invalid UTF-8", "{\"a\": \"\xff\xfe\"}", "not JSON"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']'), "nests deeper"},
        {"deep inside a member", "{\"a\":" + std::string(17, '{') + std::string(17, '}') + "}", "nests deeper"},
        {"a NUL byte and more after it", std::string("{}") + '\0' + R"({"bannerGamesList":1})", "NUL byte"},
    };
    for (const auto& c : cases) {
        // The rows of bare brackets need the depth check to come before parsing: 17 braces without
        // keys are not valid JSON, yet the error asked for is the one about nesting. With the
        // outer object they make 18 levels.
        const auto read = readCrossPromotionJson(c.text);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.name << ": " << read.error;
    }
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(readCrossPromotionJson("{\"a\": \"" + std::string(100, '[') + "\\\"\"}").ok);
}

} // namespace
