#pragma once

// The main menu's settings panel: a card over a dimmed screen with the sound and haptics switches (each
// an "on" and an "off" icon button in one place, one of them showing), the privacy-policy button and the
// close button. The icons call the SettingController; opening and closing go through the menu's
// controller, which gives the click feedback.

#include "platform/core/Transform.h"
#include "shell/SettingController.h"
#include "shell/scenemanage.h"

namespace slime {

/// Builds "setting" (inactive) under `canvas`, fills the references of `settings` and `menu.setting`, and
/// binds the panel's buttons.
void buildSettingsPanel(platform::Transform& canvas, scenemanage& menu, SettingController& settings);

} // namespace slime
