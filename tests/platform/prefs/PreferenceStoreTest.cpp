/*
 * Checks what PreferenceStore promises in normal use: values keep their kind and their exact bits,
 * and each set or delete logs its event. Most tests write, close the store and open the same file
 * again, so the checks see what went through SQLite and not only what was held in memory. The
 * first test also runs on a store that was never opened, which has to behave the same apart from
 * isPersistent(). The last one compares the logged events with a table.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace platform {
namespace {

using prefs_test::TestDir;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }

    // An ASSERT in a helper returns only from the helper; the test itself carries on and fails at
    // its next checks.
    void reopen(PreferenceStore& store) {
        store.close();
        ASSERT_TRUE(store.open(file_));
    }

    TestDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.sqlite";
};

// Picks the setter from the kind the variant holds. The last branch takes whatever is left for a
// string, so a further kind in PrefValue would make std::get throw here.
void setValue(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        store.setInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        store.setFloat(key, *f);
    } else {
        store.setString(key, std::get<std::string>(value));
    }
}

TEST_F(PreferenceStoreTest, EachKindReadsBackOnlyAsItselfAndOtherwiseGivesTheDefault) {
    const std::vector<PrefValue> kinds = {42, 2.5f, std::string("blue goo")};
    for (const bool onFile : {false, true}) {
        SCOPED_TRACE(onFile ? "file store, reopened after each write" : "memory store");
        PreferenceStore store;
        if (onFile) {
            ASSERT_TRUE(store.open(file_));
        }
        EXPECT_FALSE(store.hasKey("Slime"));
        EXPECT_EQ(store.getInt("Slime", 7), 7);
        EXPECT_EQ(store.getFloat("Slime", 1.5f), 1.5f);
        EXPECT_EQ(store.getString("Slime", "none"), "none");

        // The same key goes through every kind, so each write must replace the previous kind.
        for (const PrefValue& stored : kinds) {
            setValue(store, "Slime", stored);
            if (onFile) {
                reopen(store);
            }
            const bool isInt = std::holds_alternative<int>(stored);
            const bool isFloat = std::holds_alternative<float>(stored);
            const bool isString = std::holds_alternative<std::string>(stored);
            EXPECT_TRUE(store.hasKey("Slime"));
            // Nothing is converted between kinds: with 2.5f stored, getInt gives -1, getFloat 2.5
            // and getString "def".
            EXPECT_EQ(store.getInt("Slime", -1), isInt ? 42 : -1);
            EXPECT_EQ(store.getFloat("Slime", -1.0f), isFloat ? 2.5f : -1.0f);
            EXPECT_EQ(store.getString("Slime", "def"), isString ? "blue goo" : "def");
        }

        // A second key shows that deleteKey() removes just the one it is given.
        store.setInt("Other", 1);
        store.deleteKey("Slime");
        if (onFile) {
            reopen(store);
        }
        EXPECT_FALSE(store.hasKey("Slime"));
        EXPECT_EQ(store.getString("Slime", "def"), "def");
        EXPECT_EQ(store.getInt("Other"), 1);

        store.deleteAll();
        if (onFile) {
            reopen(store);
        }
        EXPECT_FALSE(store.hasKey("Other"));
        // After deleteAll() the store must still take and keep new values.
        store.setInt("AfterDeleteAll", 3);
        if (onFile) {
            reopen(store);
        }
        EXPECT_EQ(store.getInt("AfterDeleteAll"), 3);
        EXPECT_EQ(store.isPersistent(), onFile);
    }
    EXPECT_FALSE(Log::hasLine("prefs:"));
}

// Comparing floats with == would fail for a NaN that came back intact and pass for a -0.0f that
// lost its sign; comparing bits gets both right.
std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesSurviveReopenExactly) {
    // Each text is used both as a key and as the value of the one before it, so all must differ or
    // a later write would replace an earlier one. The text with a NUL inside needs its length
    // given, since a bare literal would end at the NUL.
    const std::vector<std::string> texts = {
        "it's",
        "say \"hi\"",
        "'); DROP TABLE prefs; --",
        "\" OR 1=1 --",
        "?1 :name @p $v %s",
        "ключ слайма",
        "🙂 glitter slime",
        "",
        "tab\tnew\nline",
        std::string("nul\0inside", 10),
        std::string("\xff\xfe not utf-8", 13),
        "{\"color\":\"#ff00aa\",\"glitter\":true,\"name\":\"Mr. \\\"Wobbles\\\"\"}",
        std::string(200000, 'x'),
    };
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // SQLite turns a NaN bound as a real number into NULL, and 0.1f or a third would change if
    // stored with too few digits.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    {
        PreferenceStore store;
        ASSERT_TRUE(store.open(file_));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The modulo closes the ring: the last text, the 200000 characters, gets the first one
            // as its value.
            store.setString(texts[i], texts[(i + 1) % texts.size()]);
        }
        for (std::size_t i = 0; i < ints.size(); ++i) {
            store.setInt("int." + std::to_string(i), ints[i]);
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store.setFloat("float." + std::to_string(i), floats[i]);
        }
    }
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("text " + std::to_string(i));
        EXPECT_TRUE(store.hasKey(texts[i]));
        EXPECT_EQ(store.getString(texts[i], "missing"), texts[(i + 1) % texts.size()]);
    }
    for (std::size_t i = 0; i < ints.size(); ++i) {
        // The default is none of the stored numbers, so a lost key cannot pass for a match.
        EXPECT_EQ(store.getInt("int." + std::to_string(i), 12345), ints[i]);
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(bits(store.getFloat("float." + std::to_string(i), 12345.0f)), bits(floats[i])) << "float " << i;
    }
    EXPECT_FALSE(Log::hasLine("prefs:"));
}

TEST_F(PreferenceStoreTest, AnOverwriteWithTheSameValueStillStoresLaterChanges) {
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    store.setFloat("Volume", 0.0f);
    // -0.0f == 0.0f is true, so skipping unchanged values by == would drop this write and leave
    // the sign bit clear in the file.
    store.setFloat("Volume", -0.0f);
    store.setInt("Sound", 1);
    store.setInt("Sound", 1);
    store.setInt("Sound", 0);
    reopen(store);
    EXPECT_EQ(bits(store.getFloat("Volume", 1.0f)), bits(-0.0f));
    EXPECT_EQ(store.getInt("Sound", -1), 0);
}

struct EventCase {
    const char* name;
    void (*act)(PreferenceStore&);
    const char* event;
    int count = 1;
};

// The cases run in this order on one store. Floats are logged with the fewest digits that read
// back as the same float, so 1.0f gives "1" and a third gives "0.33333334". Setting an unchanged
// value still logs, hence the count of 2.
const EventCase kEventCases[] = {
    {"int", [](PreferenceStore& s) { s.setInt("Sound", 1); }, "pref Sound 1"},
    {"negative int", [](PreferenceStore& s) { s.setInt("Coins", -250); }, "pref Coins -250"},
    {"float", [](PreferenceStore& s) { s.setFloat("Volume", 0.75f); }, "pref Volume 0.75"},
    {"whole float", [](PreferenceStore& s) { s.setFloat("Volume", 1.0f); }, "pref Volume 1"},
    {"shortest float", [](PreferenceStore& s) { s.setFloat("Speed", 0.1f); }, "pref Speed 0.1"},
    {"long float", [](PreferenceStore& s) { s.setFloat("Third", 1.0f / 3.0f); }, "pref Third 0.33333334"},
    {"string", [](PreferenceStore& s) { s.setString("Name", "Blue Goo"); }, "pref Name Blue Goo"},
    {"empty string", [](PreferenceStore& s) { s.setString("Name", ""); }, "pref Name "},
    {"unchanged value",
     [](PreferenceStore& s) {
         s.setInt("Sound", 1);
         s.setInt("Sound", 1);
     },
     "pref Sound 1", 2},
    {"delete", [](PreferenceStore& s) { s.deleteKey("Sound"); }, "pref Sound deleted"},
    {"delete all", [](PreferenceStore& s) { s.deleteAll(); }, "pref * deleted"},
};

TEST_F(PreferenceStoreTest, EverySetAndDeleteWritesItsPrefEvent) {
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    store.setInt("Sound", 0);
    for (const EventCase& c : kEventCases) {
        SCOPED_TRACE(c.name);
        Log::clear();
        c.act(store);
        std::vector<std::string> events;
        // Other kinds of log line are left out, so only events count.
        for (const LogLine& line : Log::lines()) {
            if (line.kind == LogKind::Event) {
                events.push_back(line.text);
            }
        }
        // The whole list is compared, so an extra event fails as surely as a missing one.
        EXPECT_EQ(events, std::vector<std::string>(static_cast<std::size_t>(c.count), c.event));
    }
}

} // namespace
} // namespace platform
