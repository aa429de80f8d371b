// The catalogue copy reader on arbitrary bytes: it must refuse or read within the bounds, and what it
// reads must survive a write and a second read unchanged.

#include "ads/catalogue/NrbfString.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto text = slime::catalogue::readNrbfString(std::span(data, size), &error);
    if (text.has_value() == !error.empty()) {
        __builtin_trap();
    }
    if (text && slime::catalogue::readNrbfString(slime::catalogue::writeNrbfString(*text)) != text) {
        __builtin_trap();
    }
    return 0;
}
