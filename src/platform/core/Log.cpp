#include "platform/core/Log.h"

namespace platform {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    std::FILE* echo = stderr;
    std::FILE* file = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogKind kind, std::string_view text) {
    LogState& s = state();
    s.lines.push_back({kind, std::string(text)});
    if (s.echo == nullptr && s.file == nullptr) {
        return;
    }
    const std::string formatted = Log::format(s.lines.back());
    if (s.echo != nullptr) {
        std::fprintf(s.echo, "%s\n", formatted.c_str());
    }
    if (s.file != nullptr) {
        std::fprintf(s.file, "%s\n", formatted.c_str());
        std::fflush(s.file);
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

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}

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
}

void Log::setEcho(std::FILE* stream) {
    state().echo = stream;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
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

} // namespace platform
