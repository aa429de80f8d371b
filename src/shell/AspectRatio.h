#pragma once

// A screen's shape as a small whole-number ratio, for fitting the canvases to tall phones: with
// f = width / height we look for the first multiplier i whose f x i is a whole number to two decimals, and
// answer (f x i, i). 1920 x 1080 gives (16, 9), 540 x 960 gives (9, 16). At i = height the product is the
// width itself, so the search always ends. A size below 1 has no shape: one error line and (1, 1). Passing
// `log` writes every step as a plain line, handy when a new screen size fits oddly.

#include "platform/math/Vector2.h"

namespace slime {

class AspectRatio {
public:
    /// The ratio (w, h) of x to y, h a whole number.
    static platform::Vector2 GetAspectRatio(int x, int y);
    /// As above, writing each try to the log when `log` is set.
    static platform::Vector2 GetAspectRatio(int x, int y, bool log);
    /// The ratio of size.x to size.y (each truncated to a whole number).
    static platform::Vector2 GetAspectRatio(platform::Vector2 size);
    /// As above, writing each try to the log when `log` is set.
    static platform::Vector2 GetAspectRatio(platform::Vector2 size, bool log);
};

} // namespace slime
