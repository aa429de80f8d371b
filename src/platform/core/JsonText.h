#pragma once

// A look at JSON text before (or instead of) parsing it: the characters that give the text its shape,
// with everything inside strings passed over (escapes included), so a brace or a bracket inside a name
// never counts. Readers use it to refuse texts that nest too deep and to find the whole records in a
// damaged one.
//
//     platform::forEachOutsideStrings(text, [&](char c, size_t at) { ...; return true; });

#include <cstddef>
#include <string_view>

namespace platform {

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
