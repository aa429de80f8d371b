/*
 * Builds game objects, looks them up by name, path or tag, and maintains their active state and
 * component list. Creation, searches, component registration and deletion all go through the
 * engine: the static functions ask for Engine::current(), while an object uses the engine it was
 * built with. The hierarchy lives in the Transforms, so parent, children and scene are reached
 * through transform_. activeInHierarchy_ caches the combined flags of an object and its ancestors,
 * and must be refreshed down the subtree before the engine hears of a change.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cassert>

namespace platform {

GameObject::GameObject(std::string name, Engine& engine) : Object(std::move(name)), engine_(engine) {
    // The Transform does not pass through attach(), so its back pointer and its awoken_ and
    // started_ flags are set by hand. The plain pointer is taken before the move, since
    // components_ owns the Transform from then on.
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->awoken_ = true;
    t->started_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
    Engine& e = Engine::current();
    return e.createObject(std::move(name), e.activeScene(), parent);
}

namespace {

// A path "a/b/c" names c whose parent is b whose parent is a (a need not be a root).
bool matchesPath(GameObject* o, std::string_view path) {
    // For "a/b/c" the object itself must be named "c" and its parent must match "a/b", and so on
    // until no slash is left. Comparing the last name first rejects most objects without climbing
    // the tree.
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (o->name() != last) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    GameObject* parent = o->parentObject();
    return parent != nullptr && matchesPath(parent, path.substr(0, slash));
}

} // namespace

GameObject* GameObject::find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    Engine::current().forEachObject(
        [&](GameObject* o) {
            // Returning false ends the walk, so the first match is the one kept.
            if (matchesPath(o, nameOrPath)) {
                found = o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::current().forEachObject(
        [&](GameObject* o) {
            if (o->tag_ == tag) {
                found = o;
                return false;
            }
            return true;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::current().forEachObject(
        [&](GameObject* o) {
            if (o->tag_ == tag) {
                out.push_back(o);
            }
            return true;
        },
        false);
    return out;
}

// Only the root's scene_ counts, so the walk climbs to the top and ignores any value stored in a
// child.
Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject().scene_;
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p != nullptr ? &p->gameObject() : nullptr;
}

void GameObject::setLayer(int layer) {
    // A rejected value leaves the previous layer in place.
    if (layer < 0 || layer > 31) {
        Log::error("Layer " + std::to_string(layer) + " of '" + name() + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

// Under an inactive parent only activeSelf_ changes: activating such a child computes false &&
// true, activeInHierarchy_ stays false and the engine is not called. The stored flag takes effect
// when the parent is activated.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    const GameObject* parent = parentObject();
    // Must be read before the refresh, which overwrites it.
    const bool wasActive = activeInHierarchy_;
    refreshActiveInHierarchy(parent == nullptr || parent->activeInHierarchy_);
    if (wasActive != activeInHierarchy_) {
        if (activeInHierarchy_) {
            engine_.onObjectActivated(*this);
        } else {
            engine_.onObjectDeactivated(*this);
        }
    }
}

// A child switched off by its own flag stays inactive whatever its parent does, and so does
// everything below it.
void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_->children()) {
        child->gameObject().refreshActiveInHierarchy(activeInHierarchy_);
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // Registration comes last because it may run awake and onEnable at once, and those need the
    // back pointer and the entry in components_.
    engine_.registerComponent(c);
}

void destroy(GameObject* object, float seconds) {
    if (object != nullptr) {
        object->engine_.destroyLater(object, seconds);
    }
}

void destroy(Component* component, float seconds) {
    if (component == nullptr) {
        return;
    }
    // transform() dereferences transform_ without a check, so the Transform has to live as long as
    // its object.
    if (component->isTransform_) {
        Log::error("A Transform cannot be destroyed on its own; destroy '" + component->gameObject().name() +
                   "' instead");
        return;
    }
    component->gameObject().engine_.destroyLater(component, seconds);
}

void dontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        object->engine_.moveToPersistentScene(object);
    }
}

} // namespace platform
