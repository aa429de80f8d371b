/*
 * Checks an id in one pass over its characters, after ruling out bad lengths and outer dots.
 */
#include "platform/device/PackageId.h"

namespace platform {

bool isPackageId(std::string_view id) {
    if (id.empty() || id.size() > kMaxPackageIdLength || id.front() == '.' || id.back() == '.') {
        return false;
    }
    char previous = '\0';
    for (const char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '.') {
            return false;
        }
        // With the outer dots ruled out above, this leaves no part empty: "a..b" fails here.
        if (c == '.' && previous == '.') {
            return false;
        }
        previous = c;
    }
    return true;
}

} // namespace platform
