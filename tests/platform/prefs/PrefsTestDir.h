#pragma once

// Helpers the preference store tests share: a fresh temp folder per test, whole-file reads and writes,
// the log's error lines, and plain SQLite connections that stand for another program using the file.

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace platform::prefs_test {

/// A new empty folder under the system temp folder, named after the running test; removed with its content.
class TestDir {
public:
    TestDir() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "none";
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        static int counter = 0;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            path_ = base / ("slime-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" + name);
        } while (!std::filesystem::create_directory(path_));
    }
    ~TestDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    /// The folder itself.
    const std::filesystem::path& path() const { return path_; }
    /// A path inside the folder.
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// `file` with `suffix` appended to its name, as SQLite names its -wal and -shm files.
inline std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

/// The whole content of a file; empty when it cannot be read.
inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Replaces the content of a file with `bytes`.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// The text of every error line logged since the last Log::clear().
inline std::vector<std::string> errorLines() {
    std::vector<std::string> errors;
    for (const LogLine& line : Log::lines()) {
        if (line.kind == LogKind::Error) {
            errors.push_back(line.text);
        }
    }
    return errors;
}

/// A plain SQLite connection to a store file, as another program (or a second copy of the game) has one.
class SqlConnection {
public:
    explicit SqlConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~SqlConnection() { sqlite3_close(db_); }
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// Runs `sql` and expects it to succeed.
    void run(const char* sql) {
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message != nullptr ? message : "");
        sqlite3_free(message);
    }
    /// The text of the first column of the first row of `sql`; "(none)" when there is no row.
    std::string text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sql;
        std::string result = "(none)";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(statement, 0);
            result = value != nullptr ? reinterpret_cast<const char*>(value) : "(null)";
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

/// Runs SQL on a file through a connection of its own, as a hand edit would.
inline void runSql(const std::filesystem::path& file, const char* sql) {
    SqlConnection(file).run(sql);
}

} // namespace platform::prefs_test
