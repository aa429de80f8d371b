#pragma once

// The clips the game knows by name. Scenes and the resource folder "Sounds/" ask for clips by name
// ("selection", "Sounds/rain"); the game's asset code registers them once at start-up. A clip that is
// costly to make (a long music loop) may be registered lazily: it is made on the first find. Main
// thread only; the registry keeps every clip alive until it is replaced or cleared.

#include "platform/audio/AudioClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClips {
public:
    /// Registers a clip under its own name, replacing any clip of that name.
    static void add(AudioClipPtr clip);
    /// Registers a clip that `make` builds on the first find of `name`, replacing any clip of that name.
    static void addLazy(std::string name, std::function<AudioClipPtr()> make);
    /// The clip of this name, made now if it was registered lazily; nullptr with one error line when unknown.
    static AudioClipPtr find(std::string_view name);
    /// True when a clip of this name is registered (made or not); writes nothing.
    static bool contains(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();
    /// Forgets every clip; sources that hold one keep it alive.
    static void clear();
};

} // namespace platform
