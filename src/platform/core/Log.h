#pragma once

// The engine's log: the game's plain and error lines and the platform's events (a scene loaded, a
// sound started, a preference written, an ad shown ...), all in one ordered list. Each line is echoed
// to standard error and, when set, to a log file, and the newest lines are kept in memory so that
// tests and scenarios can ask whether a line was written.
//
// One entry is one line. Text comes from everywhere, settings and servers included, so control
// characters in it (line breaks, tabs, NUL, ESC ...) are written as visible escapes (\n, \r, \t,
// \x1b, \u009b for the C1 controls); what is kept in memory is the escaped text too, so a check sees
// exactly what the file holds. Nothing a line quotes can start a line of its own.
//
// The store in memory is bounded: keepLines(N) keeps the newest N lines and counts the ones it let go
// (droppedLines()), so a long run does not grow without end. The game window keeps none; a check that
// needs lines that were dropped can tell, and says so instead of guessing.
//
// Main thread only, like everything else in the runtime.

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

enum class LogKind { Info, Error, Event };

struct LogLine {
    LogKind kind;
    std::string text;
};

class Log {
public:
    /// How many lines are kept in memory unless keepLines() says otherwise: generous for any scenario,
    /// about 13 MB of lines 70 characters long (bench/log_lines.cpp).
    static constexpr size_t kDefaultKeptLines = 100000;

    /// Writes a plain debug line.
    static void info(std::string_view text);
    /// Writes an error line (a failure the game reports to itself, never to the player).
    static void error(std::string_view text);
    /// Writes a platform event such as "scene 1" or "pref Sound 1".
    static void event(std::string_view text);

    /// The kept lines, oldest first: every line since the start or the last clear(), less droppedLines().
    static const std::deque<LogLine>& lines();
    /// True when a kept plain or error line contains `text`.
    static bool hasLine(std::string_view text);
    /// True when a kept event contains `text`.
    static bool hasEvent(std::string_view text);
    /// Forgets the kept lines and the count of dropped ones; echoing and the limit are unchanged.
    static void clear();

    /// Keeps at most the newest `limit` lines in memory from now on (0: none), dropping older ones.
    static void keepLines(size_t limit);
    /// The current limit of keepLines().
    static size_t keptLinesLimit();
    /// Lines written since the start or the last clear() that are no longer (or never were) kept.
    static size_t droppedLines();

    /// Where lines are echoed as they are written; nullptr stops echoing. Standard error by default.
    static void setEcho(std::FILE* stream);
    /// Also appends every line to this file (flushed per line); an empty path closes it. False if it cannot be opened.
    static bool setFile(const std::string& path);

    /// The text a line is echoed as: plain lines as they are, "error: ..." and "event: ...".
    static std::string format(const LogLine& line);
    /// `text` with its control characters written as visible escapes; everything else as it is.
    static std::string escape(std::string_view text);
};

} // namespace platform
