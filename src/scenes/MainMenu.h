#pragma once

// Scene 1, the main menu. It opens behind its loading screen (5 s), which then reveals the title panel on
// the process's first visit and the workshop selector on every return. From the title, play opens the
// selector; the selector's workshop buttons load scenes 2 to 4 and its unlocked play buttons open the
// activity panel, whose buttons load the activities (scenes 5 to 13). A settings button opens the settings
// panel (sound, haptics, privacy policy).
//
// Objects carrying the components: "scenemanager" (scenemanage), "settingcontroller" (SettingController),
// "QuitAPP" (QuitAPP: the back key with nothing open quits the game), "activitypanel" (activitymanager), the loading
// canvas "loading" (LoadingCanvas), "content" (the selector's Animator) and "next" (its pulsing TweenAnimation). Every
// object a field refers to is named after that field; a control no field refers to is named after the handler it calls.
// "adbutton" is an empty place in the top-left corner for a button of the ads.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 1 into `scene`.
void buildMainMenu(platform::Scene& scene);

} // namespace slime
