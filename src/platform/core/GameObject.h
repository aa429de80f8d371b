#pragma once

// A GameObject is a named thing in a scene: a tag, a layer, an active flag, a Transform and the
// components that give it behaviour. The engine owns every GameObject; scene code holds plain
// pointers only for the length of a call and Ref<GameObject> for anything longer.
//
// Create objects through GameObject::create (into the active scene) or Scene::createObject. While a
// scene is being built (inside a build scope, see Engine::BuildScope) added components wait for the
// scene to finish before awake/onEnable run, so the builder can fill their fields first.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;
class Engine;

class GameObject final : public Object {
public:
    /// A new active root object in the active scene.
    static GameObject* create(std::string name, Transform* parent = nullptr);
    /// The first active object of the loaded scenes with this name (or path "a/b/c"), in hierarchy order.
    static GameObject* find(std::string_view nameOrPath);
    /// The first active object with this tag.
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activating runs awake (first time) and onEnable down the subtree; deactivating runs onDisable and
    /// stops the routines of every component that leaves the hierarchy's active part.
    void setActive(bool active);

    /// Adds a component; on an active object outside a build scope its awake and onEnable run now.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
                out.push_back(t);
            }
        }
        return out;
    }
    /// This object's or the first descendant's (depth first) component of type T.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_->children()) {
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parentObject()) {
            if (T* t = o->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parentObject() const;
    /// Marked by destroy(); removed at the end of the frame.
    bool isDestroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend void destroy(GameObject*, float);
    friend void destroy(Component*, float);
    friend void dontDestroyOnLoad(GameObject*);

    explicit GameObject(std::string name, Engine& engine);
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy(bool parentActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* t : getComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* child : transform_->children()) {
            child->gameObject().collectInChildren<T>(out, includeInactive);
        }
    }

    Engine& engine_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroyedNow_ = false; ///< torn down; deleted when the engine next removes objects
    Scene* scene_ = nullptr;    ///< the scene of a root; children report their root's
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

/// Destroys an object (with its children) or a component at the end of this frame; after `seconds`
/// of game time when given. A null pointer is ignored.
void destroy(GameObject* object, float seconds = 0);
void destroy(Component* component, float seconds = 0);
/// Moves a root object (or the root of this object) into the scene that survives scene loads.
void dontDestroyOnLoad(GameObject* object);

} // namespace platform
