#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AudioMixer;

/// SDL's audio device playing a mixer: float32 stereo at 48 kHz, pulled by SDL's audio thread.
class SdlAudioDevice {
public:
    /// The device, started; nullptr with one log line when SDL's audio or the device cannot be opened.
    static std::unique_ptr<SdlAudioDevice> open(AudioMixer& mixer);
    /// Stops the device (SDL waits for a running callback to return) before the mixer may go.
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// The name of the SDL audio driver in use ("pulseaudio", "disk", ...).
    const char* driverName() const;

private:
    explicit SdlAudioDevice(std::uint32_t device) : device_(device) {}

    std::uint32_t device_;
};

} // namespace platform
