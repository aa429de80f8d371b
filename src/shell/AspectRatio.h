#pragma once

// Turns a screen size into a small whole-number ratio (a 16:9 monitor, a 9:16 phone), which the camera
// fitting compares against to tell tall phones from tablets. It multiplies the width-to-height fraction by
// 1, 2, 3 ... and keeps the first multiple that comes out whole at two decimals; the height itself is such a
// multiplier, so the loop is bounded. A size under one pixel has no shape and gets 1:1 with an error line.
// The overloads with `log` print every try, for tracing a screen size that fits oddly.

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
