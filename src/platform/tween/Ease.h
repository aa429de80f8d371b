#pragma once

// The easing curves a tween can follow, all in one table (Ease.cpp). A curve maps the played
// fraction of a tween (0 at its start, 1 at its end) to the fraction of the way its value has gone.

#include <string_view>

namespace platform {

/// The curves; Linear is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

/// Exactly 0 at t <= 0 and exactly 1 at t >= 1; in between the curve, which for OutBack overshoots past 1.
float evaluateEase(Ease ease, float t);
/// The curve's name in lower camel case ("inOutSine"), for log lines.
std::string_view easeName(Ease ease);

} // namespace platform
