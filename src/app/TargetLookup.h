#pragma once

// How a scenario's NAME finds its object. NAME is an object's name or a path `a/b/c` of an object and
// its direct parents (`a` need not be a root), matched against the objects of the loaded scenes in
// hierarchy order (Engine::forEachObject).
//
// Pointing at a NAME (click, press, move, drag) looks among the active objects only and needs a screen
// point from ScreenLocator: among the matches it takes the first that is on screen and topmost, else
// the first on screen; a name that is missing, inactive, off screen or unknown to every locator cannot
// be pointed at, and the problem says which.

#include "platform/core/Engine.h"
#include "platform/math/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slime::app {

/// True when the object's name and those of its parents match the path's parts, last part first.
bool matchesPath(const platform::GameObject& object, std::string_view path);

/// Every object matching NAME, active or not, in hierarchy order.
std::vector<platform::GameObject*> findAll(const platform::Engine& engine, std::string_view name);

/// Of the matches, the first active in the hierarchy, else the first; nullptr when nothing matches.
platform::GameObject* findPreferActive(const platform::Engine& engine, std::string_view name);

/// A screen point to point at, or the problem that prevents it.
struct PointLookup {
    std::optional<platform::Vector2> point;
    std::string problem;
};

/// The point for NAME by the rules above.
PointLookup locateName(const platform::Engine& engine, std::string_view name);

} // namespace slime::app
