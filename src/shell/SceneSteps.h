#pragma once

// The small steps the shell's handlers are made of: show or hide a referenced object, make a control
// interactable or not. Each takes the field's name ("scenemanage.titlepanel") so that a reference the
// scene left empty writes one error line naming it, and only that step is skipped.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

#include <string_view>

namespace slime {

/// Activates or deactivates the referenced object; a missing one writes "Missing reference: FIELD".
void setActive(const platform::Ref<platform::GameObject>& object, std::string_view field, bool active);
/// Sets `interactable` of the Button on the referenced object; a missing object or one without a Button
/// writes one error line naming the field.
void setInteractable(const platform::Ref<platform::GameObject>& object, std::string_view field, bool interactable);
/// Sets `interactable` of the referenced button; a missing one writes "Missing reference: FIELD".
void setInteractable(const platform::Ref<platform::Button>& button, std::string_view field, bool interactable);

} // namespace slime
