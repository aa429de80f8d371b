/*
 * Looks each reference up through platform::required and changes the target only when one comes
 * back, so callers can chain these steps without null checks of their own.
 */
#include "shell/SceneSteps.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"

#include <string>

namespace slime {

void setActive(const platform::Ref<platform::GameObject>& object, std::string_view field, bool active) {
    if (platform::GameObject* o = platform::required(object, field)) {
        o->setActive(active);
    }
}

void setInteractable(const platform::Ref<platform::GameObject>& object, std::string_view field, bool interactable) {
    platform::GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return;
    }
    // The object may be present and still carry no Button. platform::required cannot notice that,
    // so this case writes its own error line.
    if (auto* button = o->getComponent<platform::Button>()) {
        button->interactable = interactable;
    } else {
        platform::Log::error("Missing reference: " + std::string(field) + " has no Button");
    }
}

void setInteractable(const platform::Ref<platform::Button>& button, std::string_view field, bool interactable) {
    if (platform::Button* b = platform::required(button, field)) {
        b->interactable = interactable;
    }
}

} // namespace slime
