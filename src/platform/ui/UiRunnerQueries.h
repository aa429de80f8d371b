#pragma once

// The UI's answers to the scenario runner's registries (ScreenLocator, UiQueries): where a UI element
// is, whether a control can be pressed, and what a text shows. The EventSystem registers them (under
// the name "ui") for as long as it exists; tests may call the answers directly.

#include "platform/input/ScreenLocator.h"

#include <optional>
#include <string>

namespace platform {

class GameObject;

/// The centre of the element's rect on the screen for an active object with a RectTransform on an
/// enabled canvas: onScreen when the centre is inside the screen and inside every RectMask2D over it,
/// topmost when the UI ray cast at the centre hits the object or one of its children first.
/// std::nullopt for any other object.
std::optional<LocatedPoint> locateUiElement(GameObject& object);
/// For an object with a Button, Slider or Toggle: whether it is interactable (its flag and the
/// CanvasGroups above). std::nullopt for any other object.
std::optional<bool> uiInteractable(GameObject& object);
/// The string of a Text on the object, else of its first Text below (active ones before inactive
/// ones, each in hierarchy order). std::nullopt when there is none.
std::optional<std::string> uiText(GameObject& object);

/// Adds the three answers to the registries under the name "ui" (again replaces them).
void registerUiQueries();
/// Removes them.
void unregisterUiQueries();

} // namespace platform
