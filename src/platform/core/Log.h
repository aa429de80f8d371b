#pragma once

// The engine's log: the game's plain and error lines and the platform's events (a scene loaded, a
// sound started, a preference written, an ad shown ...), all in one ordered list. Every line is kept
// in memory for the life of the process (or until clear()), so tests and scenarios can ask whether a
// line was written, and each is echoed to standard error and, when set, to a log file.
//
// Main thread only, like everything else in the runtime.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogKind { Info, Error, Event };

struct LogLine {
    LogKind kind;
    std::string text;
};

class Log {
public:
    /// Writes a plain debug line.
    static void info(std::string_view text);
    /// Writes an error line (a failure the game reports to itself, never to the player).
    static void error(std::string_view text);
    /// Writes a platform event such as "scene 1" or "pref Sound 1".
    static void event(std::string_view text);

    /// Every line written since the start or the last clear(), oldest first.
    static const std::vector<LogLine>& lines();
    /// True when a plain or error line containing `text` was written.
    static bool hasLine(std::string_view text);
    /// True when an event containing `text` was written.
    static bool hasEvent(std::string_view text);
    /// Forgets the kept lines; echoing is unchanged.
    static void clear();

    /// Where lines are echoed as they are written; nullptr stops echoing. Standard error by default.
    static void setEcho(std::FILE* stream);
    /// Also appends every line to this file (flushed per line); an empty path closes it. False if it cannot be opened.
    static bool setFile(const std::string& path);

    /// The text a line is echoed as: plain lines as they are, "error: ..." and "event: ...".
    static std::string format(const LogLine& line);
};

} // namespace platform
