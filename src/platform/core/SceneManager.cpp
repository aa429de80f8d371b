/*
 * Answers from the current engine on each call and keeps no state of its own; sceneCount counts
 * table entries, loaded or not.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"

namespace platform {

void SceneManager::loadScene(int index) {
    Engine::current().requestSceneLoad(index);
}

int SceneManager::activeSceneIndex() {
    return Engine::current().activeScene().buildIndex();
}

int SceneManager::sceneCount() {
    return static_cast<int>(Engine::current().sceneTable().size());
}

Scene& SceneManager::activeScene() {
    return Engine::current().activeScene();
}

} // namespace platform
