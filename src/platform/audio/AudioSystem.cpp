/*
 * Turns the playing sources into mixer voices once a frame and ties the life of the SDL device to
 * the mixer it pulls from. voices_ is refilled by each publish(), and the creation order of the
 * sources gives the increasing keys the mixer asserts.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

#include <cassert>
#include <string>

namespace platform {

AudioSystem::AudioSystem(AudioOutput output) {
    voices_.reserve(AudioMixer::kMaxVoices);
    if (output == AudioOutput::Device) {
        device_ = SdlAudioDevice::open(mixer_);
    }
}

AudioSystem::~AudioSystem() {
    device_.reset();
}

void AudioSystem::publish() {
    voices_.clear();
    for (AudioSource* source : AudioSource::all()) {
        // Paused sources are left out too; muted ones stay in at volume 0, so their playback moves
        // on.
        if (!source->isPlaying()) {
            continue;
        }
        voices_.push_back({source->serial(), source->generation(), source->clip(),
                           source->mute() ? 0.0f : source->volume(), source->pitch(), source->loop(), source->time()});
    }
    const bool complete = mixer_.publish(voices_, AudioListener::enabled());
    // One line per episode of too many voices, not one per frame.
    if (!complete && !reportedTooMany_) {
        Log::info(std::to_string(voices_.size()) + " sources play at once; only the first " +
                  std::to_string(AudioMixer::kMaxVoices) + " are heard");
    }
    // A complete publication clears the flag, so a later overflow is reported again.
    reportedTooMany_ = !complete;
}

void AudioSystem::mixInto(float* out, int frames) {
    assert(device_ == nullptr && "the device pulls the mix; offline mixing would race it");
    mixer_.mixInto(out, frames);
}

} // namespace platform
