#include "platform/core/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void Application::quit() {
    Engine* engine = Engine::currentOrNull();
    if (engine == nullptr) {
        Log::error("Application::quit: there is no engine to end");
        return;
    }
    if (!engine->quitRequested()) {
        Log::info("application quit requested");
    }
    engine->requestQuit();
}

bool Application::isQuitRequested() {
    const Engine* engine = Engine::currentOrNull();
    return engine != nullptr && engine->quitRequested();
}

} // namespace platform
