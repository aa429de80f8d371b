/*
 * Forwards object creation and the root lookup to the engine, handing it this scene as the one
 * concerned.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace platform {

GameObject* Scene::createObject(std::string name, Transform* parent) {
    return engine_->createObject(std::move(name), *this, parent);
}

std::vector<GameObject*> Scene::rootObjects() const {
    return engine_->rootObjects(*this);
}

} // namespace platform
