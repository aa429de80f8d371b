/*
 * Checks what the store does while another connection holds SQLite's write lock. Writes made then
 * are kept in memory, answered from there, and written once the lock is gone. One test follows
 * this through an Engine running frames; the other tries each event that should bring a waiting
 * write to the file. A separate raw connection plays the other program, and another reads the
 * file, so the results do not come from the store's own memory.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using prefs_test::errorLines;
using prefs_test::SqlConnection;
using prefs_test::TestDir;

const std::string kSlimes = R"([{"name":"Mr. Wobbles","color":"#7fff00"}])";

class PreferenceStoreLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }

    TestDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

// Another copy of the game holds the write lock (a transaction it has not finished) for a while.
TEST_F(PreferenceStoreLockTest, WritesALockKeptOutLandOnTheFirstFrameAfterItIsGone) {
    {
        // Leaves a file with committed values behind: scene1 to be overwritten and btnnew to be
        // deleted. The block closes this store before the lock is taken.
        PreferenceStore first;
        ASSERT_TRUE(first.open(file_));
        first.setInt("scene1", 0);
        first.setInt("btnnew", 1);
    }
    SqlConnection other(file_);
    // BEGIN IMMEDIATE takes the write lock at once, and it is held until the COMMIT further down.
    other.run("BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('theirs', 1, 7)");

    PreferenceStore store;
    Engine engine;
    // From here each engine.frame reaches the store, which is what makes it try again.
    engine.addSubsystem(&store);
    // A writer does not keep the store from being read, nor from being opened for writing.
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("btnnew"), 1);
    EXPECT_TRUE(errorLines().empty());

    // The three changes cover an overwrite, a new key and a deletion; reads have to show all of
    // them before they reach the file.
    store.setInt("scene1", 1);
    store.setString("slime_list", kSlimes);
    store.deleteKey("btnnew");
    EXPECT_TRUE(store.isWaitingForLock());
    EXPECT_EQ(store.getInt("scene1"), 1);
    EXPECT_EQ(store.getString("slime_list"), kSlimes);
    EXPECT_FALSE(store.hasKey("btnnew"));
    // Half a second of frames with the lock still held: the store keeps waiting but logs its error
    // only once.
    for (int frame = 0; frame < 30; ++frame) {
        engine.frame(1.0 / 60);
    }
    EXPECT_TRUE(store.isWaitingForLock());
    std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file_.string() + " is locked"), std::string::npos) << errors[0];

    other.run("COMMIT");
    engine.frame(1.0 / 60);
    EXPECT_FALSE(store.isWaitingForLock());
    SqlConnection reader(file_);
    EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'scene1'"), "1");
    EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'slime_list'"), kSlimes);
    // The helper gives (none) when no row matches, so the deletion reached the file too.
    EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'btnnew'"), "(none)");
    // Only the keys this run kept are written: the other program's write stays.
    EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'theirs'"), "7");
    EXPECT_EQ(errorLines().size(), 1u);
    EXPECT_TRUE(Log::hasLine("is free again"));
    // Takes the store out of the engine before either is destroyed.
    engine.removeSubsystem(&store);
}

// One event that should write out whatever is still waiting.
struct Trigger {
    const char* name;
    void (*act)(PreferenceStore& store);
};

const Trigger kTriggers[] = {
    {"NextFrame", [](PreferenceStore& store) { store.beginFrame(); }},
    {"NextWrite", [](PreferenceStore& store) { store.setInt("Sound", 1); }},
    {"Flush", [](PreferenceStore& store) { store.flush(); }},
    {"Close", [](PreferenceStore& store) { store.close(); }},
};

TEST_F(PreferenceStoreLockTest, AWriteALockKeptOutLandsWithWhateverComesNext) {
    for (const Trigger& trigger : kTriggers) {
        SCOPED_TRACE(trigger.name);
        // Every trigger gets its own file, so a value left by an earlier case cannot make a later
        // one pass.
        const fs::path file = dir_ / (std::string(trigger.name) + ".sqlite");
        PreferenceStore store;
        ASSERT_TRUE(store.open(file));
        {
            SqlConnection other(file);
            other.run("BEGIN IMMEDIATE");
            store.setInt("scene2", 1);
            EXPECT_TRUE(store.isWaitingForLock());
            // Releases the lock without changing anything, and no frame runs before the trigger,
            // so only the trigger can bring the write to the file.
            other.run("ROLLBACK");
        }
        trigger.act(store);
        EXPECT_FALSE(store.isWaitingForLock());
        SqlConnection reader(file);
        EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'scene2'"), "1");
        // Here the trigger is itself a write, so both the waiting value and the new one have to
        // land.
        if (std::string(trigger.name) == "NextWrite") {
            EXPECT_EQ(reader.text("SELECT value FROM prefs WHERE key = 'Sound'"), "1");
        }
    }
}

} // namespace
} // namespace platform
