#pragma once

// Process-wide values that the game keeps as statics (a singleton's instance, the chosen slime,
// a menu flag) stay statics. Each registers here how to put it back to its start value, so a test
// or a scenario can begin a fresh run in the same process with StaticReset::resetAll().
//
//     PLATFORM_STATIC_RESET(SoundManager_instance) { SoundManager::instance = nullptr; }

#include <functional>
#include <string>

namespace platform {

class StaticReset {
public:
    /// Registers a reset; safe during static initialisation. Returns true so it can initialise a static.
    static bool add(std::string name, std::function<void()> reset);
    /// Runs every registered reset, in registration order.
    static void resetAll();
    /// How many resets are registered.
    static int count();
};

} // namespace platform

#define PLATFORM_STATIC_RESET_CAT2(a, b) a##b
#define PLATFORM_STATIC_RESET_CAT(a, b) PLATFORM_STATIC_RESET_CAT2(a, b)
/// Defines and registers a reset function; the body follows the macro.
#define PLATFORM_STATIC_RESET(name)                                                                                    \
    static void PLATFORM_STATIC_RESET_CAT(staticReset_, name)();                                                       \
    [[maybe_unused]] static const bool PLATFORM_STATIC_RESET_CAT(staticResetAdded_, name) =                            \
        ::platform::StaticReset::add(#name, &PLATFORM_STATIC_RESET_CAT(staticReset_, name));                           \
    static void PLATFORM_STATIC_RESET_CAT(staticReset_, name)()
