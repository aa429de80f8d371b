#pragma once

// Where an object is on the screen, for code that points at objects by name (the scenario runner's
// `click Play`). The runtime does not know how an object is drawn, so the modules that do register a
// locator: the UI answers for an object with a rect (the rect's centre, and whether its own ray cast
// at that centre hits it), physics for an object with a collider (the centre of its bounds as the main
// camera sees it). ScreenLocator::locate asks the locators in the order they were added and takes the
// first answer; an object no locator answers for cannot be pointed at.
//
// Locators are registrations, not game state: StaticReset::resetAll() keeps them. A module adds its
// locator once (at start-up or from a test fixture) and may remove it by name. Main thread only.

#include "platform/math/Vector2.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

/// A screen point for an object: pixels, origin bottom-left, y up.
struct LocatedPoint {
    Vector2 point;
    /// The point lies inside the screen (an object scrolled or moved away is not).
    bool onScreen = true;
    /// Nothing drawn above the object covers the point, so a press there reaches it.
    bool topmost = true;
};

/// Answers for the objects its module draws; std::nullopt for any other object.
using Locator = std::function<std::optional<LocatedPoint>(GameObject&)>;

class ScreenLocator {
public:
    /// Adds a locator after the others; one with the same name is replaced where it stands.
    static void add(std::string name, Locator locator);
    /// Removes the locator with this name, if any.
    static void remove(std::string_view name);
    /// The first answer of the locators, asked in order; std::nullopt when none knows the object.
    static std::optional<LocatedPoint> locate(GameObject& object);
};

} // namespace platform
