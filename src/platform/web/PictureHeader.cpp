/*
 * Finds the format and pixel size of a PNG or JPEG from its leading bytes, without decoding the
 * picture. The first byte picks the reader: PNG has its size at fixed offsets, while JPEG needs a
 * walk from segment to segment up to a frame header. Data that is cut short or malformed on the
 * way there gives a default PictureHeader.
 */
#include "platform/web/PictureHeader.h"

#include <cstddef>

namespace platform {
namespace {

// The caller must have checked that the bytes exist. Example: 0x01 0x90 gives 256 + 144 = 400.
std::uint32_t bigEndian(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

PictureHeader readPng(std::span<const std::uint8_t> b) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 bytes of signature, 4 of length, 4 of type and 4 each for width and height.
    if (b.size() < 24) {
        return {};
    }
    for (std::size_t i = 0; i < 8; ++i) {
        if (b[i] != kSignature[i]) {
            return {};
        }
    }
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') {
        return {};
    }
    const std::uint32_t w = bigEndian(b, 16, 4);
    const std::uint32_t h = bigEndian(b, 20, 4);
    // The upper bound keeps the casts to int from turning negative.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        return {};
    }
    return {PictureFormat::Png, static_cast<int>(w), static_cast<int>(h)};
}

bool isStartOfFrame(std::uint8_t marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

PictureHeader readJpeg(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xff || b[1] != 0xd8) {
        return {};
    }
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xff) {
            return {};
        }
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xff) { // fill byte
            // Moves by one byte only, as the next 0xff may itself begin the marker.
            at += 1;
            continue;
        }
        if (marker == 0xd8 || marker == 0xd9 || marker == 0xda) { // a second start, the end, or scan data first
            return {};
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) { // segments without a length
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian(b, at + 2, 2);
        // The length counts its own two bytes, so a smaller value cannot be valid.
        if (length < 2) {
            return {};
        }
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            if (length < 7 || at + 9 > b.size()) {
                return {};
            }
            const std::uint32_t h = bigEndian(b, at + 5, 2);
            const std::uint32_t w = bigEndian(b, at + 7, 2);
            if (w == 0 || h == 0) {
                return {};
            }
            return {PictureFormat::Jpeg, static_cast<int>(w), static_cast<int>(h)};
        }
        // The two marker bytes are not part of the length: from 2, a length of 16 leads to 20. A
        // jump past the end stops the loop.
        at += 2 + length;
    }
    return {};
}

} // namespace

PictureHeader readPictureHeader(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty() && bytes[0] == 0x89) {
        return readPng(bytes);
    }
    return readJpeg(bytes);
}

} // namespace platform
