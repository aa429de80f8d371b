/*
 * Reads the current engine's clock on each call and narrows its doubles to float for game code.
 * Only deltaTime and the game time pair switch to fixed-step values inside a fixed step.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {
namespace {
const Clock& clock() {
    return Engine::current().clock();
}
} // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return static_cast<float>(c.inFixedStep ? c.fixedDeltaTime : c.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(clock().unscaledDeltaTime);
}
// Narrowing comes last, so timeAsDouble keeps the precision that a float loses as the run grows
// long.
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    const Clock& c = clock();
    return c.inFixedStep ? c.fixedTime : c.gameTime;
}
float Time::unscaledTime() {
    return static_cast<float>(clock().realTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(clock().fixedDeltaTime);
}
float Time::timeScale() {
    return static_cast<float>(clock().timeScale);
}
void Time::setTimeScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards.
    Engine::current().clock().timeScale = std::max(0.0f, scale);
}
std::uint64_t Time::frameCount() {
    return clock().frameCount;
}

} // namespace platform
