#pragma once

// Hand-made picture bytes for the tests that feed pictures to the game's loaders.

#include <cstdint>
#include <string>

namespace web_tests {

/// The first 33 bytes of a PNG whose header claims width x height (signature and IHDR only).
inline std::string pngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    b += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<char>((v >> shift) & 0xff));
        }
    }
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return b;
}

} // namespace web_tests
