#include "shell/AspectRatio.h"

#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace slime {
namespace {

// Both roundings send halves to the even neighbour (std::nearbyint in the default rounding mode), so a
// size whose fraction lands exactly half-way gives the same ratio on every platform.
double roundTo2(double v) {
    return std::nearbyint(v * 100.0) / 100.0;
}

} // namespace

platform::Vector2 AspectRatio::GetAspectRatio(int x, int y) {
    return GetAspectRatio(x, y, false);
}

platform::Vector2 AspectRatio::GetAspectRatio(int x, int y, bool log) {
    if (x < 1 || y < 1) {
        platform::Log::error("AspectRatio : " + std::to_string(x) + " x " + std::to_string(y) +
                             " has no aspect ratio; 1:1 is used");
        return {1.0f, 1.0f};
    }
    const double f = static_cast<double>(x) / y;
    for (int i = 1;; ++i) {
        const double scaled = f * i;
        const double twoDecimals = roundTo2(scaled);
        if (log) {
            platform::Log::info("AspectRatio : try " + std::to_string(i) + ": " + std::to_string(twoDecimals));
        }
        // Multiplied by the height the fraction is the width again, so the walk stops there at the latest.
        if (twoDecimals == std::nearbyint(scaled) || i >= y) {
            return {static_cast<float>(twoDecimals), static_cast<float>(i)};
        }
    }
}

platform::Vector2 AspectRatio::GetAspectRatio(platform::Vector2 size) {
    return GetAspectRatio(size, false);
}

platform::Vector2 AspectRatio::GetAspectRatio(platform::Vector2 size, bool log) {
    return GetAspectRatio(static_cast<int>(size.x), static_cast<int>(size.y), log);
}

} // namespace slime
