#pragma once

// A first look at JSON text from outside (a settings file, a stored list, a catalogue from a server)
// before, or instead of, parsing it. The parser would take a NUL byte for the end of some inputs and
// accept whatever follows, and copying, printing or flattening a parsed value recurses once per level of
// nesting, so a deeply nested text could exhaust the stack: jsonTextRefusal refuses both. The walk over
// the characters that give the text its shape, with everything inside strings passed over (escapes
// included, so a brace inside a name never counts), is also open to readers that look for the whole
// records in a damaged text:
//
//     platform::forEachOutsideStrings(text, [&](char c, size_t at) { ...; return true; });

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Why `text` must not be parsed (a NUL byte, or arrays and objects nested deeper than `maxNesting`
/// levels), in words for a log line; empty when it may.
std::string jsonTextRefusal(std::string_view text, int maxNesting);

/// Calls `visit(c, at)` for every character of `text` outside strings (quotes included), in order,
/// until it returns false; true when it went through the whole text.
template <class Visit>
bool forEachOutsideStrings(std::string_view text, Visit&& visit) {
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        }
        if (!visit(c, i)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
