/*
 * Funnels info, error and event lines through write(), which escapes the text, sends it to the
 * echo stream and file that are set, and then stores it in a bounded deque. One LogState, created
 * on first use, holds the lines, limit, drop count and both outputs, with no lock around it.
 * Searches see only what trim() has left in memory, whereas the outputs receive lines even when
 * the limit is 0.
 */
#include "platform/core/Log.h"

namespace platform {
namespace {

struct LogState {
    std::deque<LogLine> lines;
    size_t limit = Log::kDefaultKeptLines;
    size_t dropped = 0;
    // The echo stream is borrowed and never closed here; file is opened and closed by setFile().
    std::FILE* echo = stderr;
    std::FILE* file = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

// Taking an unsigned char matters: as a signed char, UTF-8 bytes from 0x80 up would be negative
// and pass the first test.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The C1 controls U+0080..U+009F in UTF-8; some terminals act on them (U+009B starts an escape sequence).
bool isC1(std::string_view text, size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xc2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
}

void trim(LogState& s) {
    while (s.lines.size() > s.limit) {
        s.lines.pop_front();
        ++s.dropped;
    }
}

void write(LogKind kind, std::string_view text) {
    LogState& s = state();
    LogLine line{kind, Log::escape(text)};
    // Decided before the line is stored, because trim() changes dropped. With a limit of 3, the
    // fourth line sets it; a limit of 0 never does.
    const bool firstDrop = s.dropped == 0 && s.limit > 0 && s.lines.size() >= s.limit;
    if (s.echo != nullptr || s.file != nullptr) {
        // Escaping has already turned NUL into visible text, so "%s" prints the whole line.
        const std::string formatted = Log::format(line);
        if (s.echo != nullptr) {
            std::fprintf(s.echo, "%s\n", formatted.c_str());
        }
        if (s.file != nullptr) {
            std::fprintf(s.file, "%s\n", formatted.c_str());
            // Flushing each line keeps it from being lost in the stdio buffer if the process
            // crashes.
            std::fflush(s.file);
        }
    }
    s.lines.push_back(std::move(line));
    trim(s);
    // The nested write() finds dropped above zero, so it cannot announce again and the recursion
    // ends after one level. The notice takes a place in the deque like any other line and pushes
    // out one more.
    if (firstDrop) {
        // Once per run, so a reader of the log file knows why a check may no longer see early lines.
        write(LogKind::Info,
              "log: more than " + std::to_string(s.limit) + " lines; only the newest are kept in memory from here on");
    }
}

} // namespace

void Log::info(std::string_view text) {
    write(LogKind::Info, text);
}
void Log::error(std::string_view text) {
    write(LogKind::Error, text);
}
void Log::event(std::string_view text) {
    write(LogKind::Event, text);
}

// This is the live deque, so logging while iterating over it invalidates the iterators.
const std::deque<LogLine>& Log::lines() {
    return state().lines;
}

// The search runs over the escaped text without the "error: " prefix, which exists only in the
// output of format().
bool Log::hasLine(std::string_view text) {
    for (const LogLine& line : state().lines) {
        if (line.kind != LogKind::Event && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Log::hasEvent(std::string_view text) {
    for (const LogLine& line : state().lines) {
        if (line.kind == LogKind::Event && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::clear() {
    state().lines.clear();
    // With the count back at zero, the notice in write() can appear again.
    state().dropped = 0;
}

void Log::keepLines(size_t limit) {
    state().limit = limit;
    // Trimming here applies a lower limit at once instead of at the next write.
    trim(state());
}

size_t Log::keptLinesLimit() {
    return state().limit;
}

size_t Log::droppedLines() {
    return state().dropped;
}

void Log::setEcho(std::FILE* stream) {
    state().echo = stream;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    // The old file is closed first, so a failed open leaves the log without a file.
    if (s.file != nullptr) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) {
        return true;
    }
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

std::string Log::format(const LogLine& line) {
    switch (line.kind) {
    case LogKind::Info:
        return line.text;
    case LogKind::Error:
        return "error: " + line.text;
    case LogKind::Event:
        return "event: " + line.text;
    }
    return line.text;
}

std::string Log::escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isC1(text, i)) {
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xf];
        } else if (!isControl(c)) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            // The two halves of the byte become hex digits: ESC, 0x1b, is written as "\x1b".
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

} // namespace platform
