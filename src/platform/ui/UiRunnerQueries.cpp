/*
 * Answers where a UI element is, whether it can be pressed and what it shows, through callbacks
 * registered under one shared name. Locating lays the element out through its parents, takes the
 * centre of its rect in screen pixels and casts a ray there. Text lookup tries the object itself,
 * then searches the objects below it twice.
 */
#include "platform/ui/UiRunnerQueries.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/input/UiQueries.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycast.h"
#include "platform/ui/detail/UiTree.h"

namespace platform {
namespace {

constexpr const char* kName = "ui";

// Depth first, parents before their children; the object's own Text is not looked at. With
// activeOnly an inactive child drops its whole branch.
const Text* firstTextBelow(const GameObject& object, bool activeOnly) {
    for (Transform* child : object.transform().children()) {
        const GameObject& o = child->gameObject();
        if (activeOnly && !o.activeInHierarchy()) {
            continue;
        }
        if (const Text* t = o.getComponent<Text>()) {
            return t;
        }
        if (const Text* t = firstTextBelow(o, activeOnly)) {
            return t;
        }
    }
    return nullptr;
}

} // namespace

std::optional<LocatedPoint> locateUiElement(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return std::nullopt;
    }
    const std::optional<detail::UiNode> node = detail::nodeOf(object);
    // A node can come back without a canvas, for a rect that stands under none, so the pointer is
    // tested before use.
    if (!node || node->canvas == nullptr || !node->canvas->isActiveAndEnabled()) {
        return std::nullopt;
    }
    LocatedPoint located;
    located.point = node->toScreen.apply(node->localRect.center());
    const UiRect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Right and top edges count as outside: on a screen 1080 wide, a centre at x = 1080 is off
    // screen.
    located.onScreen = screen.contains(located.point) && (!node->clipped || node->clip.contains(located.point));
    const std::vector<UiHit> hits = UiRaycast::hitsAt(located.point);
    located.topmost = !hits.empty() && hits.front().object->transform().isChildOf(object.transform());
    return located;
}

std::optional<bool> uiInteractable(GameObject& object) {
    if (const Selectable* s = object.getComponent<Selectable>()) {
        return s->isInteractable();
    }
    return std::nullopt;
}

std::optional<std::string> uiText(GameObject& object) {
    const Text* t = object.getComponent<Text>();
    if (t == nullptr) {
        t = firstTextBelow(object, true);
    }
    if (t == nullptr) {
        // Reached only when no active Text was found, so an active one wins even if an inactive
        // one comes earlier in the hierarchy.
        t = firstTextBelow(object, false);
    }
    if (t == nullptr) {
        return std::nullopt;
    }
    return t->text;
}

void registerUiQueries() {
    ScreenLocator::add(kName, [](GameObject& o) { return locateUiElement(o); });
    UiQueries::addInteractable(kName, [](GameObject& o) { return uiInteractable(o); });
    UiQueries::addText(kName, [](GameObject& o) { return uiText(o); });
}

void unregisterUiQueries() {
    ScreenLocator::remove(kName);
    UiQueries::remove(kName);
}

} // namespace platform
