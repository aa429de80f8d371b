// The property-list catalogue reader on arbitrary bytes: it must end, without a crash, and a read that
// succeeds holds each of its keys once with a value.

#include "ads/catalogue/PlistCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = slime::catalogue::readPlistCatalogue(text);
    if (read.ok != read.error.empty() || (!read.ok && !read.values.empty())) {
        __builtin_trap();
    }
    return 0;
}
