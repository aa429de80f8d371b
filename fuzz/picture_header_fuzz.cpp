// The picture header reader on arbitrary bytes: bounds-checked reads only, and a size it reports is positive.

#include "platform/web/PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::PictureHeader h = platform::readPictureHeader(std::span(data, size));
    if (h.format != platform::PictureFormat::Unknown && (h.width <= 0 || h.height <= 0)) {
        __builtin_trap();
    }
    return 0;
}
