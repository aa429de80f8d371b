#pragma once

// The advertising settings of the game's own build, as scene 0 puts them on its AdsManager. Every one
// can be overridden from the build settings (the `--config` file); the keys are listed in docs/ads.md.
// A value that cannot be read (an unknown choice, a negative delay, an empty id in a list) writes one
// error line and leaves the build's own value in force.

#include "ads/AdsManager.h"

namespace slime {

/// Fills the facade's settings: the build's values, then the overrides of the build settings.
void applyFirstSceneAdSettings(AdsManager& manager);

} // namespace slime
