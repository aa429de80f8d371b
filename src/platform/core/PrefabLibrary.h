#pragma once

// Object templates by name, the run-time counterpart of a scene builder: a prefab is a function that
// builds a fresh copy of an object tree (objects, components, filled fields) under a parent and returns
// its root. Asset code registers the game's templates once at start-up; game code makes copies by name
// ("CellModified", "Prefabs/Effect": a leading "Prefabs/" is ignored), as many as it needs.
//
//     platform::PrefabLibrary::add("Effect", [](platform::Transform* parent) { ... return root; });
//     platform::GameObject* piece = platform::PrefabLibrary::instantiate("Prefabs/Effect", &holder);
//
// A copy is built inside an Engine::BuildScope, so its components awake and enable only once the whole
// copy stands and the caller's own build (if any) has ended. A copy belongs to its parent's scene (the
// active scene without a parent) and dies with it. The templates live until replaced or cleared; main
// thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;

/// Builds one copy under `parent` (nullptr: a root of the active scene) and returns its root.
using Prefab = std::function<GameObject*(Transform* parent)>;

class PrefabLibrary {
public:
    /// Registers a template under `name` (a leading "Prefabs/" ignored), replacing any of that name.
    static void add(std::string name, Prefab make);
    /// True when a template of this name is registered; writes nothing.
    static bool contains(std::string_view name);
    /// A new copy of the template under `parent`; nullptr with one log line when no template has the name.
    static GameObject* instantiate(std::string_view name, Transform* parent = nullptr);
    /// Every registered name, sorted.
    static std::vector<std::string> names();
    /// Forgets every template; copies already made stay.
    static void clear();
};

} // namespace platform
