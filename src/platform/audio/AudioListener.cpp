/*
 * Holds one program-wide switch for whether sound is heard, which starts on and is turned back on
 * by a static reset.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/StaticReset.h"

namespace platform {
namespace {
bool gListenerEnabled = true;
} // namespace

PLATFORM_STATIC_RESET(AudioListener_enabled) {
    gListenerEnabled = true;
}

void AudioListener::setEnabled(bool enabled) {
    gListenerEnabled = enabled;
}

bool AudioListener::enabled() {
    return gListenerEnabled;
}

} // namespace platform
