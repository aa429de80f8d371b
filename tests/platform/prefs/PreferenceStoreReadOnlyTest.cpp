#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using prefs_test::errorLines;
using prefs_test::readFile;
using prefs_test::runSql;
using prefs_test::SqlConnection;
using prefs_test::TestDir;
using prefs_test::withSuffix;
using prefs_test::writeFile;

const std::string kSlimes = R"([{"name":"Mr. Wobbles","color":"#7fff00"}])";

// Root writes past file permissions by its CAP_DAC_OVERRIDE (and reads by CAP_DAC_READ_SEARCH); without
// them in its effective set it is held to the permission bits like any user, so read-only files and
// folders are real for the tests whoever runs them. Lowering the effective set is always allowed, and
// raising it again within the permitted set too.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() {
        ok_ = ::syscall(SYS_capget, &header_, saved_) == 0;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        ok_ = ok_ && ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutPermissionOverride() {
        if (ok_) {
            ::syscall(SYS_capset, &header_, saved_);
        }
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    bool ok() const { return ok_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

// Every file write of the process fails as it does on a full disk (SQLite cannot size the log's index).
class WithFullDisk {
public:
    WithFullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &normal_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = normal_;
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~WithFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &normal_);
        std::signal(SIGXFSZ, previous_);
    }
    WithFullDisk(const WithFullDisk&) = delete;
    WithFullDisk& operator=(const WithFullDisk&) = delete;

private:
    rlimit normal_{};
    void (*previous_)(int) = SIG_DFL;
};

class PreferenceStoreReadOnlyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(file_.parent_path(), fs::perms::owner_all, ec);
    }

    // A store a child has played with, closed cleanly so that everything is in the main file.
    void writeStore() {
        PreferenceStore store;
        ASSERT_TRUE(store.open(file_));
        store.setInt("scene1", 1);
        store.setFloat("Volume", 0.5f);
        store.setString("slime_list", kSlimes);
        store.close();
        ASSERT_FALSE(fs::exists(withSuffix(file_, "-wal")));
    }

    TestDir dir_;
    // A folder name that has to be escaped wherever the path goes into a URI.
    fs::path file_ = dir_ / "slime data 100% ?#&=" / "prefs.sqlite";

public:
    // Another program's connection, for the conditions that need one open.
    std::unique_ptr<SqlConnection> holder;
};

struct Condition {
    const char* name;
    // Makes the store unwritable; the returned guard, when there is one, undoes the process-wide part.
    std::shared_ptr<void> (*apply)(PreferenceStoreReadOnlyTest& test, const fs::path& dir, const fs::path& file);
    // Undoes the rest, before the file is checked.
    void (*undo)(PreferenceStoreReadOnlyTest& test, const fs::path& dir, const fs::path& file);
};

void PrintTo(const Condition& condition, std::ostream* out) {
    *out << condition.name;
}

class PreferenceStoreReadOnlyCases : public PreferenceStoreReadOnlyTest,
                                     public ::testing::WithParamInterface<Condition> {};

std::shared_ptr<void> dropOverride() {
    auto guard = std::make_shared<WithoutPermissionOverride>();
    EXPECT_TRUE(guard->ok()) << "cannot lower this process's capabilities";
    return guard;
}

const Condition kConditions[] = {
    {"ReadOnlyFile",
     [](PreferenceStoreReadOnlyTest&, const fs::path&, const fs::path& file) {
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return dropOverride();
     },
     [](PreferenceStoreReadOnlyTest&, const fs::path&, const fs::path& file) {
         fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
     }},
    {"ReadOnlyFolder",
     // Closed cleanly, the store has no -wal or -shm, and none can be made here to read it through.
     [](PreferenceStoreReadOnlyTest&, const fs::path& dir, const fs::path&) {
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         return dropOverride();
     },
     [](PreferenceStoreReadOnlyTest&, const fs::path& dir, const fs::path&) {
         fs::permissions(dir, fs::perms::owner_all);
     }},
    {"FullDisk",
     [](PreferenceStoreReadOnlyTest&, const fs::path&, const fs::path&) {
         return std::shared_ptr<void>(std::make_shared<WithFullDisk>());
     },
     [](PreferenceStoreReadOnlyTest&, const fs::path&, const fs::path&) {}},
    {"LockedByAnotherProgram",
     // A store left in rollback-journal mode, with another program in the middle of a write: it can be
     // read, but not switched to its write-ahead log or written.
     [](PreferenceStoreReadOnlyTest& test, const fs::path&, const fs::path& file) {
         runSql(file, "PRAGMA journal_mode = DELETE");
         test.holder = std::make_unique<SqlConnection>(file);
         test.holder->run("BEGIN IMMEDIATE; INSERT INTO prefs VALUES('theirs', 1, 7)");
         return std::shared_ptr<void>();
     },
     [](PreferenceStoreReadOnlyTest& test, const fs::path&, const fs::path&) {
         test.holder->run("ROLLBACK");
         test.holder.reset();
     }},
};

TEST_P(PreferenceStoreReadOnlyCases, ASoundStoreThatCannotBeWrittenIsReadAndNeverTouched) {
    writeStore();
    Log::clear();
    std::string original;
    {
        const std::shared_ptr<void> guard = GetParam().apply(*this, file_.parent_path(), file_);
        original = readFile(file_);
        PreferenceStore store;
        EXPECT_FALSE(store.open(file_));
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_FALSE(store.isPersistent());
        EXPECT_EQ(store.getInt("scene1"), 1);
        EXPECT_EQ(store.getFloat("Volume"), 0.5f);
        EXPECT_EQ(store.getString("slime_list"), kSlimes);

        // The run goes on with its changes in memory, on top of what was read, and says so once.
        store.setInt("scene1", 2);
        store.setInt("scene2", 1);
        store.deleteKey("Volume");
        store.flush();
        EXPECT_EQ(store.getInt("scene1"), 2);
        EXPECT_EQ(store.getInt("scene2"), 1);
        EXPECT_FALSE(store.hasKey("Volume"));
        store.close();
        const std::vector<std::string> errors = errorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file_.string() + " cannot be written"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("will not be kept"), std::string::npos) << errors[0];
    }
    GetParam().undo(*this, file_.parent_path(), file_);

    EXPECT_TRUE(readFile(file_) == original) << "the store file changed";
    EXPECT_FALSE(fs::exists(withSuffix(file_, ".corrupt-1")));
    EXPECT_EQ(readFile(withSuffix(file_, "-wal")), "");
    Log::clear();
    PreferenceStore next;
    ASSERT_TRUE(next.open(file_));
    EXPECT_EQ(next.getInt("scene1"), 1);
    EXPECT_FALSE(next.hasKey("scene2"));
    EXPECT_EQ(next.getFloat("Volume"), 0.5f);
    EXPECT_EQ(next.getString("slime_list"), kSlimes);
    EXPECT_TRUE(errorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Conditions, PreferenceStoreReadOnlyCases, ::testing::ValuesIn(kConditions),
                         [](const ::testing::TestParamInfo<Condition>& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreReadOnlyTest, WhatDecidesIsDamageNotPermission) {
    // A sound store that cannot even be read stays where it is for a later run...
    writeStore();
    const std::string original = readFile(file_);
    fs::permissions(file_, fs::perms::none);
    // ... while a damaged file that happens to be read-only is still moved aside for a fresh store.
    const fs::path damaged = file_.parent_path() / "damaged.sqlite";
    writeFile(damaged, "Sound=1\nthis is not a database\n");
    fs::permissions(damaged, fs::perms::owner_read);
    Log::clear();
    {
        const std::shared_ptr<void> guard = dropOverride();
        PreferenceStore fresh;
        EXPECT_TRUE(fresh.open(damaged));
        EXPECT_TRUE(fresh.isPersistent());
        EXPECT_TRUE(fs::exists(withSuffix(damaged, ".corrupt-1")));

        PreferenceStore unreadable;
        EXPECT_FALSE(unreadable.open(file_));
        EXPECT_FALSE(unreadable.isReadOnly());
        EXPECT_FALSE(unreadable.hasKey("scene1"));
    }
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(readFile(file_) == original) << "the store file changed";
    EXPECT_FALSE(fs::exists(withSuffix(file_, ".corrupt-1")));
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("keeping preferences in memory only"), std::string::npos) << errors[1];
}

} // namespace
} // namespace platform
