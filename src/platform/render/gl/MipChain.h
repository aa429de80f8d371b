#pragma once

// The smaller levels of a texture's mip chain, made on the CPU. glGenerateMipmap would do the same on
// the GPU, but a software rasteriser (Mesa's llvmpipe) answers it by compiling blit shaders, which cost
// tens of milliseconds the first time and pushed the game's first frame past a third of a second; a
// box filter over a sprite-sized image costs well under a millisecond.
//
// Each level halves the one above (rounding down, never below 1), down to 1 x 1. Colours are averaged
// weighted by their alpha, so a sprite's transparent surroundings (whatever colour they were painted)
// do not darken its anti-aliased edges at a distance; alpha is the plain average.

#include <cstdint>
#include <span>
#include <vector>

namespace platform::gl {

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The level below a width x height RGBA8 image (4 x width x height bytes): max(1, width / 2) by
/// max(1, height / 2), each texel the alpha-weighted mean of the 2 x 2 block above it (an odd last
/// row or column is left out).
MipLevel halveLevel(std::span<const std::uint8_t> rgba, int width, int height);

/// Every level below the image, from half size down to 1 x 1; empty for a 1 x 1 image.
std::vector<MipLevel> mipChainBelow(std::span<const std::uint8_t> rgba, int width, int height);

} // namespace platform::gl
