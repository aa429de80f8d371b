/*
 * Forwards quit requests to the current engine, if there is one, and keeps the target frame rate
 * in a process-wide variable that a static reset puts back to the default.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace platform {
namespace {

int gTargetFrameRate = Application::kDefaultFrameRate;

} // namespace

PLATFORM_STATIC_RESET(Application_targetFrameRate) {
    gTargetFrameRate = Application::kDefaultFrameRate;
}

void Application::quit() {
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        Log::error("Application::quit: there is no engine to end");
        return;
    }
    // Tested before the request is made, so repeated calls log the line once while a quit is
    // pending.
    if (!engine->quitRequested()) {
        Log::info("application quit requested");
    }
    engine->requestQuit();
}

bool Application::isQuitRequested() {
    const Engine* engine = Engine::currentOrNull();
    return engine != nullptr && engine->quitRequested();
}

int Application::targetFrameRate() {
    return gTargetFrameRate;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    // The engine we model reads a value of 0 or less as "the platform's rate"; past 240 a pacer only spins.
    constexpr int kMostFramesPerSecond = 240;
    // -1 gives 60, 30 stays 30 and 500 becomes 240.
    gTargetFrameRate = framesPerSecond <= 0 ? kDefaultFrameRate : std::min(framesPerSecond, kMostFramesPerSecond);
}

} // namespace platform
