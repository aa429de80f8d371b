#include "scenes/FirstScene.h"

#include "ads/AdsManager.h"
#include "ads/FetchAdsData.h"
#include "platform/ads/overlay/TestAdOverlay.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "scenes/CrossPromotionView.h"
#include "scenes/FirstSceneAds.h"
#include "scenes/FirstSceneConsent.h"
#include "scenes/FirstSceneSound.h"
#include "shell/VibrationManager.h"

namespace slime {
namespace {

// The game's own store id (the page rate-us opens) and the studio's cross-promotion catalogue.
constexpr const char* kGamePackageId = "com.example.slimemaker";
constexpr const char* kCatalogueUrl = "https://example.com/slime/crosspromotion/catalogue.plist";

} // namespace

void buildFirstScene(platform::Scene& scene) {
    auto* ads = scene.createObject("AdsManager")->addComponent<AdsManager>();
    applyFirstSceneAdSettings(*ads);
    ads->consentDialogue = buildConsentDialogue;

    buildSoundManager(scene);
    scene.createObject("VibrationManager")->addComponent<VibrationManager>();
    scene.createObject("TestAdOverlay")->addComponent<platform::ads::TestAdOverlay>();

    // The display manager first, so the catalogue's lists have their reader and their display both.
    buildCrossPromotionManager(scene,
                               platform::BuildSettings::getString("crossPromotion.gamePackageId", kGamePackageId));
    auto* catalogue = scene.createObject("FetchAdsData")->addComponent<FetchAdsData>();
    catalogue->mainPlistUrl = platform::BuildSettings::getString("crossPromotion.catalogueUrl", kCatalogueUrl);
    catalogue->GameCategoriesList = FetchAdsData::gameCategories::kids;
}

} // namespace slime
