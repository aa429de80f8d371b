#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// A named piece of sound: interleaved float PCM, immutable once made, shared by every source that plays it.
class AudioClip {
public:
    /// Asserts at least one channel, a positive sample rate and whole frames of samples.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    /// A shared clip, the form sources, the registry and the mixer hold.
    static std::shared_ptr<const AudioClip> make(std::string name, std::vector<float> samples, int channels,
                                                 int sampleRate);

    const std::string& name() const { return name_; }
    /// Interleaved samples, `frames() * channels()` of them.
    std::span<const float> samples() const { return samples_; }
    int channels() const { return channels_; }
    /// Frames per second.
    int sampleRate() const { return sampleRate_; }
    /// Samples per channel.
    int frames() const { return static_cast<int>(samples_.size()) / channels_; }
    /// Length in seconds, exactly frames / sample rate.
    double lengthSeconds() const { return static_cast<double>(frames()) / sampleRate_; }
    /// Length in seconds, as game code reads it.
    float length() const { return static_cast<float>(lengthSeconds()); }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform
