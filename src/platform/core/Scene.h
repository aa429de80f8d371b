#pragma once

// A loaded scene: its index in the scene table and its objects. The engine holds two at a time: the
// active scene, replaced on every load, and the scene of objects that survive loads.

#include <string>
#include <vector>

namespace platform {

class GameObject;
class Transform;
class Engine;

class Scene {
public:
    /// -1 for the scene of objects that survive loads.
    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    /// A new active object in this scene, a root unless a parent is given.
    GameObject* createObject(std::string name, Transform* parent = nullptr);
    /// Root objects in hierarchy order, active or not.
    std::vector<GameObject*> rootObjects() const;

private:
    friend class Engine;
    Scene(Engine& engine, int buildIndex, std::string name)
        : engine_(&engine), buildIndex_(buildIndex), name_(std::move(name)) {}

    Engine* engine_;
    int buildIndex_;
    std::string name_;
};

} // namespace platform
