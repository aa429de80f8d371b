#pragma once

// The engine's clocks. Game time advances by dt x timeScale each frame, real time by dt; both are
// simulated from the dt the program passes to Engine::frame, so game code never reads the OS clock
// and a scenario at a fixed 1/60 s frame is fully deterministic. Inside a fixed step deltaTime() is
// the fixed step and time() the fixed-step clock, as physics code expects.

#include <cstdint>

namespace platform {

/// Clock comparisons (waits, delays, tweens, clip ends) allow this much, so that 30 frames of 1/60 s
/// reach 0.5 s exactly as a reader of the scene data expects.
inline constexpr double kClockTolerance = 1e-6;

struct Clock {
    double gameTime = 0;
    double realTime = 0;
    double fixedTime = 0;
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

/// Game-facing read access to the current engine's clock.
class Time {
public:
    /// Seconds of game time this frame (the fixed step inside fixedUpdate).
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Game time since start (the fixed-step clock inside fixedUpdate).
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    /// 0 pauses game time; real-time waits and real-time tweens go on.
    static void setTimeScale(float scale);
    static std::uint64_t frameCount();
};

} // namespace platform
