#include "scenes/FirstScene.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "scenes/FirstSceneAds.h"

namespace slime {

void buildFirstScene(platform::Scene& scene) {
    platform::GameObject* ads = scene.createObject("AdsManager");
    applyFirstSceneAdSettings(*ads->addComponent<AdsManager>());
}

} // namespace slime
