#pragma once

// Reads the size of a PNG or JPEG picture from its header, without decoding it, so that a small file
// claiming an enormous picture is refused before its pixels are allocated. Untrusted bytes: every read
// is bounds-checked and the walk over JPEG segments always moves forward.

#include <cstdint>
#include <span>

namespace platform {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    /// Pixels; 0 when the header does not say (format Unknown).
    int width = 0;
    int height = 0;
};

/// The format and size the bytes declare; Unknown when they are not a readable PNG or JPEG header.
PictureHeader readPictureHeader(std::span<const std::uint8_t> bytes);

} // namespace platform
