/*
 * Gives PreferenceStore::open() files it cannot use as its store and checks what becomes of their
 * bytes, what is logged and whether the run can go on. Each entry of kBadFiles builds one such
 * file, and the parameterised test expects it aside under ".corrupt-1" with a working store in its
 * place. The second fixture holds the cases that need steps of their own, from log files beside
 * the store to single bad rows. Where errors are counted, setup that logs has to come before
 * Log::clear().
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsTestDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using prefs_test::errorLines;
using prefs_test::readFile;
using prefs_test::runSql;
using prefs_test::TestDir;
using prefs_test::withSuffix;
using prefs_test::writeFile;

// The standard fixes what mt19937 yields for a seed, so every run gets the same bytes.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() & 0xff);
    }
    return bytes;
}

// A real store of several pages, closed cleanly so everything is in the main file.
void writeBigStore(const fs::path& file) {
    PreferenceStore store;
    ASSERT_TRUE(store.open(file));
    for (int i = 0; i < 64; ++i) {
        // 64 values of 1000 characters fill some sixteen pages of 4096 bytes, which leaves pages
        // beyond the first to damage.
        store.setString("Slime." + std::to_string(i), std::string(1000, static_cast<char>('a' + i % 26)));
    }
}

// The name ends up in the test's name, so it must be unique and hold only letters, digits or
// underscores. The lambdas become plain function pointers and so cannot capture.
struct BadFile {
    const char* name;
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadFile's namespace;
// without it a failure prints the struct's raw bytes.
void PrintTo(const BadFile& badFile, std::ostream* out) {
    *out << badFile.name;
}

const BadFile kBadFiles[] = {
    {"RandomBytes", [](const fs::path& file) { writeFile(file, randomBytes(8192, 7)); }},
    {"Text", [](const fs::path& file) { writeFile(file, "Sound=1\nVolume=0.5\nthis is not a database\n"); }},
    {"TruncatedStore",
     [](const fs::path& file) {
         writeBigStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"ScribbledPage",
     [](const fs::path& file) {
         writeBigStore(file);
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 8192u);
         // With 4096-byte pages this is exactly page 2; page 1, which holds the header, stays as
         // it was.
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
         writeFile(file, bytes);
     }},
    {"DamagedFreeList",
     // Reading every row never visits the free pages, so only the quick check finds this.
     [](const fs::path& file) {
         writeBigStore(file);
         {
             PreferenceStore store;
             ASSERT_TRUE(store.open(file));
             for (int i = 0; i < 48; ++i) {
                 store.deleteKey("Slime." + std::to_string(i));
             }
         }
         std::string bytes = readFile(file);
         // Without the step through unsigned char, a byte such as 0xff could widen as -1 and set
         // every high bit of the page number.
         const auto byte = [&bytes](std::size_t at) {
             return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at]));
         };
         // Bytes 32 to 35 of a SQLite header give the first trunk page of the free list, highest
         // byte first, or 0 when no page is free. Pages count from 1, so bytes 0, 0, 0, 5 mean
         // page 5, at offsets 16384 up to 20480.
         const std::size_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
         ASSERT_GT(trunk, 1u);
         ASSERT_LE(trunk * 4096, bytes.size());
         std::fill(bytes.begin() + static_cast<std::ptrdiff_t>((trunk - 1) * 4096),
                   bytes.begin() + static_cast<std::ptrdiff_t>(trunk * 4096), '\xff');
         writeFile(file, bytes);
     }},
    {"ForeignDatabase",
     [](const fs::path& file) {
         runSql(file, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 10);");
     }},
    {"ForeignTableNamedPrefs",
     [](const fs::path& file) {
         // The name matches the store's own table but the columns do not, so the name alone must
         // not get a file accepted.
         runSql(file, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');");
     }},
    {"LaterSchemaVersion",
     [](const fs::path& file) {
         writeBigStore(file);
         // The rows stay sound; the version number alone must make open() refuse the file.
         runSql(file, "PRAGMA user_version = 2;");
     }},
};

class PreferenceStoreRecoveryTest : public ::testing::TestWithParam<BadFile> {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }

    TestDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_P(PreferenceStoreRecoveryTest, ABadFileIsMovedAsideUntouchedAndAFreshStoreTakesItsPlace) {
    GetParam().make(file_);
    const std::string original = readFile(file_);
    ASSERT_FALSE(original.empty());
    // Several make functions open stores themselves; clearing here leaves only the errors of the
    // open() under test to be counted.
    Log::clear();

    PreferenceStore store;
    EXPECT_TRUE(store.open(file_));
    EXPECT_TRUE(store.isPersistent());
    const fs::path aside = withSuffix(file_, ".corrupt-1");
    EXPECT_EQ(readFile(aside), original);
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    // The path moved to begins with the store's path, so the space is what shows that the original
    // name stands in the message by itself.
    EXPECT_NE(errors[0].find(file_.string() + " "), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];

    EXPECT_FALSE(store.hasKey("Slime.0"));
    store.setInt("Sound", 1);
    store.close();
    Log::clear();
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.open(file_));
    EXPECT_EQ(reopened.getInt("Sound"), 1);
    EXPECT_TRUE(errorLines().empty());
    EXPECT_EQ(readFile(aside), original);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, PreferenceStoreRecoveryTest, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

class PreferenceStoreFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(nullptr);
        Log::clear();
    }

    TestDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

TEST_F(PreferenceStoreFallbackTest, TheLogFilesOfABadStoreMoveWithIt) {
    writeFile(file_, randomBytes(4096, 1));
    const std::string wal = randomBytes(5000, 2);
    writeFile(withSuffix(file_, "-wal"), wal);
    writeFile(withSuffix(file_, "-shm"), randomBytes(32768, 3));

    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    // SQLite looks for a log under the database's full name plus "-wal", so this name keeps the
    // moved log paired with the moved store.
    EXPECT_EQ(readFile(withSuffix(file_, ".corrupt-1-wal")), wal);
    // The -shm file is only an index SQLite rebuilds from the log, and it may already have done so.
    EXPECT_TRUE(fs::exists(withSuffix(file_, ".corrupt-1-shm")));
    EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(PreferenceStoreFallbackTest, ABadStoreWhoseLogCannotFollowItStaysInPlaceWithItsLog) {
    // A name exactly as long as the file system allows once ".corrupt-1" is added: the store itself can be
    // moved aside, its log (".corrupt-1-wal") cannot, so the first rename has to be undone.
    const long nameMax = ::pathconf(dir_.path().c_str(), _PC_NAME_MAX);
    // pathconf() gives -1 on failure or when there is no limit, which would make the length below
    // wrap to a huge size.
    ASSERT_GT(nameMax, 20);
    // With a limit of 255 the name has 245 characters: ".corrupt-1" adds 10 and just fits, "-wal"
    // makes 249, but ".corrupt-1-wal" would need 259.
    const fs::path file = dir_ / std::string(static_cast<std::size_t>(nameMax) - 10, 'p');
    const std::string bytes = randomBytes(4096, 21);
    const std::string wal = randomBytes(5000, 22);
    writeFile(file, bytes);
    writeFile(withSuffix(file, "-wal"), wal);

    PreferenceStore store;
    EXPECT_FALSE(store.open(file));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(readFile(file), bytes);
    EXPECT_EQ(readFile(withSuffix(file, "-wal")), wal);
    EXPECT_FALSE(fs::exists(withSuffix(file, ".corrupt-1")));
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot be moved"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("keeping preferences in memory only"), std::string::npos) << errors[0];

    store.setInt("Sound", 1);
    EXPECT_EQ(store.getInt("Sound"), 1);
    store.close();
    EXPECT_EQ(readFile(file), bytes);
}

TEST_F(PreferenceStoreFallbackTest, AStoreMovedAsideEarlierIsNeverOverwritten) {
    const std::string first = randomBytes(4096, 11);
    const std::string second = randomBytes(4096, 12);
    writeFile(file_, first);
    {
        PreferenceStore store;
        ASSERT_TRUE(store.open(file_));
    }
    // This replaces the fresh store that the first open() left here, so the second has to find the
    // next free number.
    writeFile(file_, second);
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(readFile(withSuffix(file_, ".corrupt-1")), first);
    EXPECT_EQ(readFile(withSuffix(file_, ".corrupt-2")), second);
}

TEST_F(PreferenceStoreFallbackTest, WhenNoFileCanBeMadeTheStoreRunsInMemory) {
    // A plain file where the data folder should be: no folder, and so no store, can be created there.
    writeFile(dir_ / "data", "in the way");
    PreferenceStore store;
    EXPECT_FALSE(store.open(dir_ / "data" / "prefs.sqlite"));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(errorLines().size(), 1u);
    store.setString("Slime.0", "{}");
    EXPECT_EQ(store.getString("Slime.0"), "{}");
    store.flush();
    EXPECT_EQ(readFile(dir_ / "data"), "in the way");
}

TEST_F(PreferenceStoreFallbackTest, ADirectoryInThePlaceOfTheStoreIsMovedAside) {
    fs::create_directories(file_ / "inside");
    PreferenceStore store;
    EXPECT_TRUE(store.open(file_));
    EXPECT_TRUE(fs::is_directory(withSuffix(file_, ".corrupt-1") / "inside"));
    store.setInt("Sound", 1);
    EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(PreferenceStoreFallbackTest, RowsWhoseValueDoesNotFitTheirKindAreSkippedAndTheRestLoads) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.open(file_));
        store.setInt("Good", 1);
    }
    // The second column is the kind: 1 for int, 2 for float, 3 for string. 1099511627776 is 2^40,
    // beyond a 32-bit int, and 1e300 is beyond the largest float, about 3.4e38.
    runSql(file_, "INSERT INTO prefs VALUES('TextAsInt', 1, 'seven');"
                  "INSERT INTO prefs VALUES('TooBig', 1, 1099511627776);"
                  "INSERT INTO prefs VALUES('HugeFloat', 2, 1e300);"
                  "INSERT INTO prefs VALUES('UnknownKind', 9, 1);"
                  "INSERT INTO prefs VALUES('BlobString', 3, x'00ff');");
    Log::clear();
    PreferenceStore store;
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("Good"), 1);
    const std::vector<std::string> errors = errorLines();
    EXPECT_EQ(errors.size(), 5u);
    for (const char* key : {"TextAsInt", "TooBig", "HugeFloat", "UnknownKind", "BlobString"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_TRUE(Log::hasLine(std::string("skipping ") + key)) << key;
    }
    // Bad rows cost only themselves: the file is not treated as damaged and stays in place.
    EXPECT_FALSE(fs::exists(withSuffix(file_, ".corrupt-1")));
}

} // namespace
} // namespace platform
