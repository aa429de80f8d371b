#pragma once

// Reduces a screen's width and height to a small whole-number ratio: with f = x / y it tries i = 1, 2,
// 3, ... until f x i rounded to two decimals equals f x i rounded to a whole number (halves to even in
// both), and answers (f x i to two decimals, i). 1920 x 1080 gives (16, 9) at i = 9; 540 x 960 gives
// (9, 16). The walk stops by i = y at the latest, where f x i is x itself. Sizes below 1 have no ratio:
// one error line and (1, 1). The forms with `log` write every try as a plain line.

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
