#pragma once

// Helpers the preference store tests share: a fresh temp folder per test and whole-file reads and writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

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

} // namespace platform::prefs_test
