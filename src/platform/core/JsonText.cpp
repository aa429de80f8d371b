/*
 * Screens JSON text for NUL bytes and excessive nesting, giving the reason as a phrase to finish a
 * log line, or an empty string.
 */
#include "platform/core/JsonText.h"

namespace platform {

std::string jsonTextRefusal(std::string_view text, int maxNesting) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "it holds a NUL byte at offset " + std::to_string(nul);
    }
    int depth = 0;
    const bool shallow = forEachOutsideStrings(text, [&depth, maxNesting](char c, size_t) {
        if (c == '{' || c == '[') {
            // With maxNesting 2, "[[[" raises depth to 3 at the third bracket and the walk stops
            // there.
            return ++depth <= maxNesting;
        }
        if (c == '}' || c == ']') {
            --depth;
        }
        return true;
    });
    if (!shallow) {
        return "it nests deeper than " + std::to_string(maxNesting) + " levels";
    }
    return {};
}

} // namespace platform
