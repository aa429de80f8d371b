/*
 * Shrinks an RGBA8 image on the CPU, one level at a time. mipChainBelow() passes each finished
 * level back to halveLevel() until both sides are 1, and neither function keeps state between
 * calls.
 */
#include "platform/render/gl/MipChain.h"

#include <algorithm>
#include <cassert>

namespace platform::gl {

MipLevel halveLevel(std::span<const std::uint8_t> rgba, int width, int height) {
    assert(width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4);
    MipLevel level{std::max(1, width / 2), std::max(1, height / 2), {}};
    level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
    const auto at = [&](int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
    };
    for (int y = 0; y < level.height; ++y) {
        // A side of 1 stays 1: both taps read the same texel.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < level.width; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            const std::uint8_t* taps[4] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
            // Integer sums are enough: a weighted channel reaches at most 4 * 255 * 255 = 260100.
            unsigned alpha = 0;
            unsigned weighted[3] = {0, 0, 0};
            unsigned plain[3] = {0, 0, 0};
            for (const std::uint8_t* tap : taps) {
                alpha += tap[3];
                for (int c = 0; c < 3; ++c) {
                    weighted[c] += static_cast<unsigned>(tap[c]) * tap[3];
                    plain[c] += tap[c];
                }
            }
            std::uint8_t* out = level.rgba.data() + (static_cast<std::size_t>(y) * level.width + x) * 4;
            // One opaque texel of red 255 among three transparent black ones gives (65025 + 127) /
            // 255 = 255, so red stays full while alpha drops to (255 + 2) / 4 = 64. The added
            // halves round to nearest.
            for (int c = 0; c < 3; ++c) {
                // Fully transparent blocks keep their plain colour, so fading edges still blend towards it.
                out[c] = static_cast<std::uint8_t>(alpha > 0 ? (weighted[c] + alpha / 2) / alpha : (plain[c] + 2) / 4);
            }
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    return level;
}

std::vector<MipLevel> mipChainBelow(std::span<const std::uint8_t> rgba, int width, int height) {
    std::vector<MipLevel> chain;
    // Both sides must reach 1, so a 4 x 1 image still yields 2 x 1 and 1 x 1.
    while (width > 1 || height > 1) {
        // This view points into the last level's storage, so it must not be used after the
        // push_back below, which may move the levels.
        const std::span<const std::uint8_t> above =
            chain.empty() ? rgba : std::span<const std::uint8_t>(chain.back().rgba);
        MipLevel next = halveLevel(above, width, height);
        width = next.width;
        height = next.height;
        chain.push_back(std::move(next));
    }
    return chain;
}

} // namespace platform::gl
