#include "scenes/FirstScene.h"

#include "ads/AdsManager.h"
#include "platform/ads/overlay/TestAdOverlay.h"
#include "platform/core/GameObject.h"
#include "scenes/FirstSceneAds.h"
#include "scenes/FirstSceneConsent.h"
#include "scenes/FirstSceneSound.h"
#include "scenes/FirstSceneSplash.h"
#include "shell/VibrationManager.h"

namespace slime {

void buildFirstScene(platform::Scene& scene) {
    buildSplashScreen(scene);
    auto* ads = scene.createObject("AdsManager")->addComponent<AdsManager>();
    applyFirstSceneAdSettings(*ads);
    ads->consentDialogue = buildConsentDialogue;

    buildSoundManager(scene);
    scene.createObject("VibrationManager")->addComponent<VibrationManager>();
    scene.createObject("TestAdOverlay")->addComponent<platform::ads::TestAdOverlay>();
}

} // namespace slime
