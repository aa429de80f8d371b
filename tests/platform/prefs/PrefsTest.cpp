/*
 * Checks that the static calls of Prefs reach whichever store Prefs::use() was last given, and an
 * in-memory one when there is none. Prefs does not own the store it is handed: the tests keep
 * theirs on the stack. That makes lifetime the delicate part, so a static reset and the
 * destruction of the store in use are both covered.
 */
#include "platform/prefs/Prefs.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using prefs_test::TestDir;
using prefs_test::withSuffix;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        StaticReset::resetAll();
        Log::clear();
    }
    // Runs after the test's own store is gone, so no later test starts out with this one's.
    void TearDown() override { Prefs::use(nullptr); }

    TestDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(PrefsTest, EveryCallGoesToTheStoreItWasHanded) {
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    Prefs::use(&store);
    EXPECT_EQ(&Prefs::store(), &store);

    Prefs::setInt("Sound", 1);
    Prefs::setFloat("Volume", 0.5f);
    Prefs::setString("Slime.0", "{}");
    EXPECT_EQ(store.getInt("Sound"), 1);
    EXPECT_EQ(store.getFloat("Volume"), 0.5f);
    EXPECT_EQ(store.getString("Slime.0"), "{}");
    EXPECT_TRUE(Log::hasEvent("pref Sound 1"));

    store.setInt("Coins", 9);
    EXPECT_EQ(Prefs::getInt("Coins"), 9);
    EXPECT_EQ(Prefs::getFloat("Volume"), 0.5f);
    EXPECT_EQ(Prefs::getString("Slime.0"), "{}");
    EXPECT_EQ(Prefs::getInt("Missing", 4), 4);
    EXPECT_TRUE(Prefs::hasKey("Coins"));

    Prefs::save();
    // The log has to be emptied but still exist, because file_size() throws for a missing file.
    EXPECT_EQ(fs::file_size(withSuffix(file_, "-wal")), 0u) << "save() folds the log into the store";

    Prefs::deleteKey("Coins");
    EXPECT_FALSE(store.hasKey("Coins"));
    Prefs::deleteAll();
    EXPECT_FALSE(store.hasKey("Sound"));
}

TEST_F(PrefsTest, WithoutAStoreCallsGoToOneInMemoryStore) {
    Prefs::use(nullptr);
    Prefs::setString("Name", "Goo");
    EXPECT_EQ(Prefs::getString("Name"), "Goo");
    EXPECT_FALSE(Prefs::store().isPersistent());
    EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(PrefsTest, StaticResetStartsAFreshMemoryStoreAndLeavesTheFileStoreAlone) {
    // No store has been handed over yet, so this lands in the in-memory store, which the reset
    // must also empty.
    Prefs::setInt("InMemory", 1);
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    Prefs::use(&store);
    Prefs::setInt("Unlocked", 7);

    StaticReset::resetAll();
    EXPECT_NE(&Prefs::store(), &store);
    EXPECT_FALSE(Prefs::hasKey("Unlocked"));
    EXPECT_FALSE(Prefs::hasKey("InMemory"));

    EXPECT_TRUE(store.isPersistent());
    store.setInt("Later", 2);
    store.close();
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.open(file_));
    EXPECT_EQ(reopened.getInt("Unlocked"), 7);
    EXPECT_EQ(reopened.getInt("Later"), 2);
}

TEST_F(PrefsTest, ADestroyedStoreIsNoLongerUsed) {
    {
        PreferenceStore store;
        Prefs::use(&store);
        Prefs::setInt("Sound", 1);
    }
    // The store died with the block above, so this call must not reach it through an old pointer.
    Prefs::setInt("Sound", 0);
    EXPECT_EQ(Prefs::getInt("Sound", -1), 0);
}

} // namespace
} // namespace platform
