#pragma once

// The game's clips by family; registerGameClips() calls each. Internal to the sound assets.

#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

namespace slime::sounds {

/// A mono clip at the synthesiser's rate.
platform::AudioClipPtr monoClip(std::string name, std::vector<float> samples);

/// Clicks, pops, squelches, tools and crunches: short, made at once.
void registerEffectClips();
/// The unicorns' whinnies and giggles, made at once.
void registerUnicornClips();
/// The simulator's touch loops ("Sounds/...") and the sound screen's ambient loops, made on first find.
void registerAmbientClips();
/// The background music, made on first find.
void registerMusicClip();

} // namespace slime::sounds
