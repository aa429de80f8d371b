/*
 * Turns each impact into a log event and, where a window is shown, a rumble on one haptic device
 * and one game controller. light() and medium() log first, then pass a strength to rumble(), which
 * opens the devices on first use and keeps them in gDevices. close() releases them and resets that
 * state, so the next impact starts over.
 */
#include "platform/device/Haptics.h"
#include "platform/device/detail/WindowedVideo.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cstring>

namespace platform {
namespace {

struct Strength {
    float amount; ///< 0..1
    Uint32 millis;
};

// Short and soft: a phone's light and medium impacts last a few tens of milliseconds.
constexpr Strength kLight{0.25f, static_cast<Uint32>(Haptics::kLightSeconds * 1000.0f + 0.5f)};
constexpr Strength kMedium{0.5f, 35};

struct Devices {
    bool tried = false; ///< opening was attempted in this SDL session
    bool ownsSubsystems = false;
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
};

Devices gDevices;

void forget() {
    gDevices = Devices{};
}

// Sets `tried` before anything can fail, so a machine without devices is searched once, not on
// every tap, until forget() clears it.
void open() {
    gDevices.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    gDevices.ownsSubsystems = true;
    for (int i = 0; i < SDL_NumHaptics() && gDevices.haptic == nullptr; ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (h != nullptr && SDL_HapticRumbleInit(h) == 0) {
            gDevices.haptic = h;
        } else if (h != nullptr) {
            // A device that opens but cannot rumble is closed, and the search goes on.
            SDL_HapticClose(h);
        }
    }
    for (int i = 0; i < SDL_NumJoysticks() && gDevices.controller == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            gDevices.controller = SDL_GameControllerOpen(i);
        }
    }
}

void rumble(const Strength& s) {
    if (!detail::isWindowedVideo()) {
        return;
    }
    // SDL_Quit closes every device it opened; what we held is gone with it.
    if (gDevices.ownsSubsystems && SDL_WasInit(SDL_INIT_HAPTIC) == 0) {
        forget();
    }
    if (!gDevices.tried) {
        open();
    }
    if (gDevices.haptic != nullptr) {
        SDL_HapticRumblePlay(gDevices.haptic, s.amount, s.millis);
    }
    if (gDevices.controller != nullptr) {
        // An amount of 0.5 gives 32767 of 65535 for both motors; 1.0 still fits in 16 bits.
        const auto level = static_cast<Uint16>(s.amount * 0xFFFF);
        SDL_GameControllerRumble(gDevices.controller, level, level, s.millis);
    }
}

} // namespace

void Haptics::light() {
    Log::event("haptic light");
    rumble(kLight);
}

void Haptics::medium() {
    Log::event("haptic medium");
    rumble(kMedium);
}

void Haptics::close() {
    // Handles are closed before their subsystem quits; once SDL has already shut down they are
    // stale and are only forgotten.
    if (gDevices.ownsSubsystems && SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
        if (gDevices.haptic != nullptr) {
            SDL_HapticClose(gDevices.haptic);
        }
        if (gDevices.controller != nullptr) {
            SDL_GameControllerClose(gDevices.controller);
        }
        SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
    }
    forget();
}

} // namespace platform
