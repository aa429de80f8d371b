#pragma once

// The game's sound clips, synthesised on the machine instead of shipped as files. registerGameClips()
// makes them and registers them with platform::AudioClips under the names the scenes use:
//
//   effects    paste, slime, selection, locked, popsound, spray, cutting, nailpolish, poking, racketupsound, crusher1
//   unicorns   unicorn1 ... unicorn6
//   lists      slimesound_1..4, crusher_1..4, slimeparticle_1..3 (see gameClipList)
//   music      music (a 24 s loop)
//   simulator  Sounds/slime, Sounds/waves, Sounds/fire, Sounds/forest, Sounds/rain (3 s touch loops)
//   ambience   rain, forest, waves, fire (22 s loops)
//
// Every clip is mono at 22050 Hz, levelled so that no sample exceeds 0.95, and the same in every run
// (each recipe has its own seed; the game's random numbers are never drawn). The effects are made at
// once; the loops and the music are made on their first AudioClips::find. Call it once at start-up,
// on the main thread.

#include "platform/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace slime {

/// Synthesises and registers every clip of the game, replacing clips of the same names.
void registerGameClips();

/// The clips of a list ("slimesound", "crusher", "slimeparticle") in order; empty with one error line
/// for an unknown list.
std::vector<platform::AudioClipPtr> gameClipList(std::string_view list);

} // namespace slime
