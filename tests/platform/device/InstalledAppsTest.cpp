/*
 * Checks two lookups that depend on package ids: whether an app counts as installed, which comes
 * from a build setting, and whether a store address may be opened. Settings, log and sent-out flag
 * are static, so they are reset before use. The tests run tables of accepted and refused texts and
 * also count log lines, because a refusal has to be either silent or exactly one line.
 */
#include "platform/device/InstalledApps.h"

#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/SentOut.h"
#include "platform/device/Url.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

class InstalledApps : public ::testing::Test {
protected:
    InstalledApps() {
        Log::setEcho(nullptr);
        Log::clear();
        StaticReset::resetAll();
    }
    ~InstalledApps() override { StaticReset::resetAll(); }
};

TEST_F(InstalledApps, NothingIsInstalledUnlessTheBuildSaysSo) {
    EXPECT_FALSE(isAppInstalled("com.studio.unicorn"));
    BuildSettings::set("device.installedApps", "");
    EXPECT_FALSE(isAppInstalled("com.studio.unicorn"));
}

struct Query {
    const char* id;
    bool installed;
};

TEST_F(InstalledApps, TheSettingListsThePackageIdsThatAnswerTrue) {
    // The list is split at commas, blanks around an entry are trimmed and an empty entry does no
    // harm. The malformed entry does not spoil its neighbours either.
    BuildSettings::set("device.installedApps", " com.studio.unicorn ,com.studio.mermaid,, bad id ,Game2");
    // Whole entries are compared, since a plain text search would accept com.studio. The query
    // itself must also be a well-formed id, which rules out commas, blanks, doubled dots and a
    // trailing newline.
    const Query kQueries[] = {
        {"com.studio.unicorn", true},
        {"com.studio.mermaid", true},
        {"Game2", true},
        {"com.studio", false}, // a prefix of a listed id
        {"com.studio.unicorn.pro", false},
        {"COM.STUDIO.UNICORN", false}, // ids compare exactly
        {"bad id", false},             // listed, but not a package id
        {"", false},
        {",", false},
        {"com.studio.unicorn,com.studio.mermaid", false},
        {"com..studio", false},
        {"com.studio.mermaid\n", false},
    };
    for (const Query& q : kQueries) {
        SCOPED_TRACE(q.id);
        EXPECT_EQ(isAppInstalled(q.id), q.installed);
    }
    EXPECT_EQ(Log::lines().size(), 0u) << "a query writes nothing";
}

TEST_F(InstalledApps, ASettingOfTheWrongKindAnswersFalseWithOneLine) {
    // A number where text belongs is reported once and then treated as nothing installed.
    BuildSettings::set("device.installedApps", 3);
    EXPECT_FALSE(isAppInstalled("com.studio.unicorn"));
    EXPECT_EQ(Log::lines().size(), 1u);
}

struct StoreAddress {
    const char* text;
    bool opens;
};

// A store page goes out through its own narrow door, and the web door stays closed to it.
TEST(StoreUrl, OnlyMarketDetailsOfAPackageIdOpens) {
    Log::setEcho(nullptr);
    StaticReset::resetAll();
    const StoreAddress kAddresses[] = {
        {"market://details?id=com.studio.unicorn", true},
        {"market://details?id=Game_2", true},
        {"market://details?id=", false},
        {"market://details?id=com..x", false},
        {"market://details?id=com.x&url=https://evil.example", false},
        {"market://details?id=com.x\nevent: scene 1", false},
        {"market://search?q=slime", false},
        {"MARKET://details?id=com.x", false},
        {"https://example.com/", false},
        {"intent://details?id=com.x", false},
    };
    for (const StoreAddress& a : kAddresses) {
        SCOPED_TRACE(a.text);
        Log::clear();
        EXPECT_EQ(openStoreUrl(a.text), a.opens);
        EXPECT_EQ(Log::hasEvent(std::string("url ") + a.text), a.opens);
        // Taking the flag must also clear it: refused rows follow accepted ones without a reset
        // between them, so a flag left set would fail the third row.
        EXPECT_EQ(takeSentOut(), a.opens);
        EXPECT_EQ(Log::lines().size(), 1u) << "the event, or one error line";
    }
    EXPECT_FALSE(openUrl("market://details?id=com.studio.unicorn")) << "a web link is never a store page";
    StaticReset::resetAll();
}

} // namespace
} // namespace platform
