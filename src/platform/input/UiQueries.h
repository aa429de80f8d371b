#pragma once

// Questions about what the player sees of an object, for code that checks a screen by name (the
// scenario runner's `expect interactable Play`, `expect text Title "Hello"`): can it be pressed, and
// what text does it show. The UI module knows the answers, so it registers them here; the runtime only
// asks. Each question is put to its answerers in the order they were added and the first answer wins;
// std::nullopt from every answerer means nobody knows.
//
// Like screen locators, answerers are registrations and survive StaticReset::resetAll(). Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

/// True when the object reacts to presses now; std::nullopt for objects its module does not know.
using InteractableAnswer = std::function<std::optional<bool>(GameObject&)>;
/// The text the object shows; std::nullopt for objects its module does not know.
using TextAnswer = std::function<std::optional<std::string>(GameObject&)>;

class UiQueries {
public:
    /// Adds an answerer after the others; one with the same name is replaced where it stands.
    static void addInteractable(std::string name, InteractableAnswer answer);
    /// Adds an answerer after the others; one with the same name is replaced where it stands.
    static void addText(std::string name, TextAnswer answer);
    /// Removes both kinds of answerer registered under this name.
    static void remove(std::string_view name);

    /// The first answer to "can it be pressed?"; std::nullopt when nobody knows.
    static std::optional<bool> interactable(GameObject& object);
    /// The first answer to "what text does it show?"; std::nullopt when nobody knows.
    static std::optional<std::string> text(GameObject& object);
};

} // namespace platform
