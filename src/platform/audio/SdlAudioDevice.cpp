#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

#include <SDL.h>

#include <string>

namespace platform {
namespace {

// About 10.7 ms at 48 kHz: short enough for a click to feel immediate, long enough to never starve.
constexpr Uint16 kBufferFrames = 512;

void SDLCALL pullMix(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    mixer->mixInto(reinterpret_cast<float*>(stream), frames);
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::info(std::string("No audio driver (") + SDL_GetError() + "); sound plays silent");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kBufferFrames;
    want.callback = pullMix;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the card wants, the mixer always renders this format.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        Log::info(std::string("No audio device (") + SDL_GetError() + "); sound plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* SdlAudioDevice::driverName() const {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

} // namespace platform
