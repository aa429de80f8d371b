/*
 * Schedules the load by operation name, so the string given to invoke must match the PLATFORM_OP
 * entry.
 */
#include "shell/SplashScript.h"

#include "platform/core/SceneManager.h"

namespace slime {

void SplashScript::start() {
    invoke("Splash_loadFun", 0.1f);
}

void SplashScript::Splash_loadFun() {
    platform::SceneManager::loadScene(Scenenumber);
}

} // namespace slime
