#pragma once

// The splash screen of scene 0, under the consent dialog and the test ads: the game's name, a row of
// slimes and a greeting on the menu's pink, every piece darting in from off the screen as the scene
// starts (ItemMoveSplash, staggered). The canvas follows CameraMultiResolution; the camera
// ("Main Camera") only clears the screen to the pink and carries PotraitKroScreneko (60 frames a
// second, the screen's sleep left to the system, the aspect from the screen's ratio).
//
// Objects by name: "SplashCanvas", "splashtitle" (darts up), "splashslime" (right), "splashslimeleft"
// (left), "splashslimeright" (right) and "splashgreeting" (down).

#include "platform/core/Scene.h"

namespace slime {

/// Builds the splash screen into scene 0.
void buildSplashScreen(platform::Scene& scene);

} // namespace slime
