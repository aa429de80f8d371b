/*
 * Checks that preference writes reach the disk without a clean shutdown and that failed ones are
 * not lost. Each test forks a child that opens the store, writes, and ends without closing it, by
 * SIGKILL or by _exit. The parent waits for the child to end, then opens the same file with a new
 * store and compares the values.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using prefs_test::TestDir;
using prefs_test::withSuffix;

const std::string kSavedSlime = R"({"name":"Mr. Wobbles","color":"#7fff00","glitter":true})";

int errorLines() {
    int count = 0;
    for (const LogLine& line : Log::lines()) {
        count += line.kind == LogKind::Error ? 1 : 0;
    }
    return count;
}

class PreferenceStoreDurabilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }

    TestDir dir_;
    // Built from dir_, so it has to be declared after it.
    std::filesystem::path file_ = dir_ / "data" / "prefs.sqlite";
};

TEST_F(PreferenceStoreDurabilityTest, WritesThatReturnedSurviveSigkill) {
    // The child sends one byte through this pipe once all its writes have returned, so the kill
    // cannot come too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        PreferenceStore store;
        if (!store.open(file_)) {
            ::_exit(1);
        }
        store.setInt("Unlocked.Glitter", 1);
        store.setFloat("Volume", 0.25f);
        store.setString("Slime.0", kSavedSlime);
        store.setInt("Kind", 3);
        // The same key changes type here, and Gone is written and deleted, so the reopened store
        // has to show the last state and not just the first insert.
        store.setString("Kind", "now a string");
        store.setInt("Gone", 5);
        store.deleteKey("Gone");
        for (int i = 0; i < 40; ++i) {
            store.setInt("Catalogue." + std::to_string(i), i * i);
        }
        const char done = '!';
        if (::write(ready[1], &done, 1) != 1) {
            ::_exit(2);
        }
        // Staying here keeps the store open until the kill, so no destructor gets to tidy up; the
        // loop covers pause returning after a signal.
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    // The parent has closed its own write end, so a child that dies early makes this read return 0
    // instead of blocking forever.
    const ssize_t got = ::read(ready[0], &done, 1);
    ::kill(child, SIGKILL);
    // The child is reaped before any assertion can leave the test, so a failure leaves no process
    // behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_EQ(got, 1) << "the child stopped before its writes returned, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The child never closed the store, so the values can only come back from the log it committed to.
    ASSERT_TRUE(std::filesystem::exists(withSuffix(file_, "-wal")));

    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("Unlocked.Glitter"), 1);
    EXPECT_EQ(store.getFloat("Volume"), 0.25f);
    EXPECT_EQ(store.getString("Slime.0"), kSavedSlime);
    EXPECT_EQ(store.getString("Kind"), "now a string");
    EXPECT_FALSE(store.hasKey("Gone"));
    for (int i = 0; i < 40; ++i) {
        // The fallback of -1 cannot equal a square, so a missing key fails even for i = 0, whose
        // value is 0.
        EXPECT_EQ(store.getInt("Catalogue." + std::to_string(i), -1), i * i) << i;
    }
    EXPECT_EQ(errorLines(), 0);
}

// The child runs with a file size limit of zero, so every write to the store's files fails as on a full
// disk, then gets its space back; it reports through its exit code which step went wrong.
TEST_F(PreferenceStoreDurabilityTest, AFailedWriteIsKeptAndReachesTheFileWithTheNextWrite) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default; when
        // it is ignored, the write just fails with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        PreferenceStore store;
        if (!store.open(file_)) {
            ::_exit(10);
        }
        store.setInt("Before", 1);
        // The error counts below start from zero here.
        Log::clear();
        rlimit normal{};
        ::getrlimit(RLIMIT_FSIZE, &normal);
        rlimit full = normal;
        // Only the soft limit drops; the hard limit stays, so the child may raise it again later.
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);

        store.setString("Slime.0", kSavedSlime);
        if (errorLines() != 1) {
            ::_exit(11);
        }
        // The value has to be readable from the store although it did not reach the file.
        if (store.getString("Slime.0") != kSavedSlime) {
            ::_exit(12);
        }
        store.setInt("During", 2);
        // One more error for this write makes two; the value still pending from before adds none
        // of its own.
        if (errorLines() != 2 || store.getInt("During") != 2) {
            ::_exit(13);
        }
        ::setrlimit(RLIMIT_FSIZE, &normal);
        store.setInt("After", 3);
        // With space back, this write also carries the two pending ones, and the count stays at 2.
        if (errorLines() != 2) {
            ::_exit(14);
        }
        // No close and no flush: only what the writes committed is on disk.
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    // The code names the step: 13, for example, means the second failed write logged the wrong
    // number of errors or lost its value.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child failed at step " << WEXITSTATUS(status);

    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("Before"), 1);
    EXPECT_EQ(store.getString("Slime.0"), kSavedSlime);
    EXPECT_EQ(store.getInt("During"), 2);
    EXPECT_EQ(store.getInt("After"), 3);
}

} // namespace
} // namespace platform
