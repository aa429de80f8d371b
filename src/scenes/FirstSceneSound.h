#pragma once

// The sound manager as scene 0 places it: one object "SoundManager" with the component and its three
// sources on child objects named after the fields (efxSource, efxBackgrondSource,
// BackgroundmusicSource), every clip of the game filled in from the registered game clips. The music
// source holds the clip "music" and loops; nothing plays on load, since the settings panel's start
// step starts the music when the stored sound setting is on.

#include "shell/SoundManager.h"

namespace platform {
class Scene;
}

namespace slime {

/// Creates the sound manager's object in `scene` and fills its sources and clips; a clip that is not
/// registered writes one error line (AudioClips::find) and stays empty.
SoundManager& buildSoundManager(platform::Scene& scene);

} // namespace slime
