#include "platform/core/JsonText.h"

namespace platform {

std::string jsonTextRefusal(std::string_view text, int maxNesting) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "it holds a NUL byte at offset " + std::to_string(nul);
    }
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxNesting) {
                return "it nests deeper than " + std::to_string(maxNesting) + " levels";
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return {};
}

} // namespace platform
