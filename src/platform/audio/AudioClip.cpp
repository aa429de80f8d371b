/*
 * Builds clips by moving the name and samples into place, and asserts the shape that the frame and
 * length arithmetic relies on.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), sampleRate_(sampleRate) {
    assert(channels_ >= 1 && "a clip has at least one channel");
    assert(sampleRate_ > 0 && "a clip has a positive sample rate");
    // frames() divides by the channel count, so 7 stereo samples would count as 3 frames and lose
    // one.
    assert(samples_.size() % static_cast<size_t>(channels_) == 0 && "a clip holds whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::make(std::string name, std::vector<float> samples, int channels,
                                                 int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, sampleRate);
}

} // namespace platform
