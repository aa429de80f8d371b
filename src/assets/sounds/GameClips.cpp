/*
 * Wraps samples as clips, starts the registration of every family and looks up numbered lists.
 * Registration must come before a lookup, which sees only names already present.
 */
#include "assets/sounds/GameClips.h"

#include "assets/sounds/ClipGroups.h"
#include "assets/sounds/Synth.h"

#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"

#include <string>

namespace slime {

namespace sounds {

platform::AudioClipPtr monoClip(std::string name, std::vector<float> samples) {
    return platform::AudioClip::make(std::move(name), std::move(samples), 1, synth::kRate);
}

} // namespace sounds

void registerGameClips() {
    sounds::registerEffectClips();
    sounds::registerUnicornClips();
    sounds::registerAmbientClips();
    sounds::registerMusicClip();
}

std::vector<platform::AudioClipPtr> gameClipList(std::string_view list) {
    std::vector<platform::AudioClipPtr> clips;
    // Counting stops at the first missing number, so a list must start at 1 without gaps: with _1,
    // _2 and _4 registered, two clips come back.
    for (int i = 1;; ++i) {
        const std::string name = std::string(list) + "_" + std::to_string(i);
        if (!platform::AudioClips::contains(name)) {
            break;
        }
        clips.push_back(platform::AudioClips::find(name));
    }
    if (clips.empty()) {
        platform::Log::error("No clip list named '" + std::string(list) + "'");
    }
    return clips;
}

} // namespace slime
