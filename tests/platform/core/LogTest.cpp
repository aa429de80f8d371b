/*
 * Checks the log kept in memory and its echo stream: control characters are escaped so that an
 * entry stays on one line, and a line limit lets go of the oldest entries while a counter records
 * them. The log is static state shared by the whole process, so the fixture silences and empties
 * it first and puts echo and limit back afterwards. Tests write through Log, then compare the kept
 * lines with those echoed into a temporary file.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

class LogTest : public ::testing::Test {
protected:
    LogTest() {
        Log::setEcho(nullptr);
        Log::clear();
    }
    // The echo returns to stderr before the temporary file is closed, so the static log is not
    // left pointing at a closed stream. A small limit would otherwise carry over into later tests.
    ~LogTest() override {
        Log::keepLines(Log::kDefaultKeptLines);
        Log::setEcho(stderr);
        Log::clear();
        if (echo_ != nullptr) {
            std::fclose(echo_);
        }
    }

    // Echoes into a temporary file and returns what it holds so far.
    void echoToFile() {
        echo_ = std::tmpfile();
        ASSERT_NE(echo_, nullptr);
        Log::setEcho(echo_);
    }
    std::vector<std::string> echoedLines() {
        std::fflush(echo_);
        // Reads from the start up to EOF, which leaves the position at the end. C allows writing
        // again after a read that met EOF, so later echoes append and a second call returns the
        // earlier lines too.
        std::rewind(echo_);
        std::vector<std::string> lines;
        std::string line;
        for (int c = std::fgetc(echo_); c != EOF; c = std::fgetc(echo_)) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += static_cast<char>(c);
            }
        }
        EXPECT_TRUE(line.empty()) << "the echo ends mid-line: " << line;
        return lines;
    }

    std::FILE* echo_ = nullptr;
};

struct EscapeCase {
    std::string text;
    std::string logged;
};

TEST_F(LogTest, ControlCharactersAreWrittenAsVisibleEscapesSoEachEntryStaysOneLine) {
    using namespace std::string_literals;
    const EscapeCase cases[] = {
        {"plain text, \"quoted\" and a\\b", "plain text, \"quoted\" and a\\b"},
        {"slime-test-banner-0\nevent: ad shown interstitial", "slime-test-banner-0\\nevent: ad shown interstitial"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {"nul\0after"s, "nul\\x00after"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"c1 \xc2\x9b"
         "31m and \xc2\x85",
         "c1 \\u009b31m and \\u0085"},
        {"utf-8 stays: \xc3\xa9 \xc2\xa0 \xe2\x9c\xa8", "utf-8 stays: \xc3\xa9 \xc2\xa0 \xe2\x9c\xa8"},
        {"cut \xc2", "cut \xc2"},
    };
    echoToFile();
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(Log::escape(c.text), c.logged);
        Log::event(c.text);
        EXPECT_EQ(Log::lines().back().text, c.logged);
    }
    const std::vector<std::string> echoed = echoedLines();
    ASSERT_EQ(echoed.size(), std::size(cases));
    for (size_t i = 0; i < echoed.size(); ++i) {
        EXPECT_EQ(echoed[i], "event: " + cases[i].logged);
    }
    EXPECT_FALSE(Log::hasEvent("\n"));
    EXPECT_TRUE(Log::hasEvent("ad shown interstitial")) << "ordinary text inside an entry still matches";
}

TEST_F(LogTest, KeepsTheNewestLinesAndCountsTheOnesItLetGo) {
    echoToFile();
    Log::keepLines(4);
    for (int i = 0; i < 10; ++i) {
        Log::info("line " + std::to_string(i));
    }
    // The first line dropped brings one notice; the limit holds with it.
    ASSERT_EQ(Log::lines().size(), 4u);
    EXPECT_EQ(Log::lines().back().text, "line 9");
    EXPECT_EQ(Log::lines().front().text, "line 6");
    EXPECT_EQ(Log::droppedLines(), 11u - 4u);
    EXPECT_FALSE(Log::hasLine("line 5"));
    std::vector<std::string> echoed = echoedLines();
    ASSERT_EQ(echoed.size(), 11u) << "the echo gets every line, kept or not";
    EXPECT_EQ(echoed[5], "log: more than 4 lines; only the newest are kept in memory from here on");

    Log::keepLines(2);
    EXPECT_EQ(Log::lines().size(), 2u);
    // Lowering the limit trims at once: the 7 dropped before and 2 more.
    EXPECT_EQ(Log::droppedLines(), 9u);

    Log::clear();
    Log::keepLines(0);
    Log::error("not kept");
    EXPECT_TRUE(Log::lines().empty());
    // Clearing restarts the count, or this would be 10.
    EXPECT_EQ(Log::droppedLines(), 1u);
    echoed = echoedLines();
    EXPECT_EQ(echoed.back(), "error: not kept") << "keeping none still echoes, with no notice";
    EXPECT_EQ(echoed.size(), 12u);
}

} // namespace
} // namespace platform
