/*
 * Compares preference values exactly and turns them into text, choosing by the kind each one
 * holds.
 */
#include "platform/prefs/PrefValue.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace platform {

bool samePrefValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) {
        // An int 1 and a float 1 differ, so changing only the kind still counts as a change.
        return false;
    }
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

std::string formatPrefValue(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        char text[32];
        // to_chars writes no terminating null, so r.ptr marks the end.
        const std::to_chars_result r = std::to_chars(text, text + sizeof text, *f);
        return std::string(text, r.ptr);
    }
    return std::get<std::string>(value);
}

} // namespace platform
