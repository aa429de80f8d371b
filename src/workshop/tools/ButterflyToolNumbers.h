#pragma once

// The pouring numbers the butterfly workshop's tools of one kind share: its slime lies in a wider area,
// so its tools clamp the finger's hit to a wider x and z range than the unicorn's.

#include "workshop/tools/PourTool.h"

namespace slime {

/// The butterfly workshop's three face-wash bottles.
inline constexpr PourToolNumbers kButterflyFaceWashBottle{
    .pourSeconds = 5.0f,
    .offset = {0.0f, 0.4f, 0.0f},
    .zMin = 3.18f,
    .zMax = 6.0f,
    .xMin = -4.92f,
    .xMax = 2.839f,
    .dragClip = &SoundManager::paste,
    .rest = {.localPosition = {0.142f, 0.9f, 0.944f}},
};

} // namespace slime
