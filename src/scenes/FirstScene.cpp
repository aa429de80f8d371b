#include "scenes/FirstScene.h"

#include "ads/AdsManager.h"
#include "ads/FetchAdsData.h"
#include "platform/ads/overlay/TestAdOverlay.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/device/InstalledApps.h"
#include "scenes/CrossPromotionView.h"
#include "scenes/FirstSceneAds.h"
#include "scenes/FirstSceneConsent.h"
#include "scenes/FirstSceneSound.h"
#include "scenes/FirstSceneSplash.h"
#include "shell/VibrationManager.h"

namespace slime {
namespace {

// The game's own store id (the page rate-us opens) and the studio's cross-promotion catalogue.
constexpr const char* kCatalogueUrl = "https://example.com/slime/crosspromotion/catalogue.plist";

} // namespace

void buildFirstScene(platform::Scene& scene) {
    buildSplashScreen(scene);
    auto* ads = scene.createObject("AdsManager")->addComponent<AdsManager>();
    applyFirstSceneAdSettings(*ads);
    ads->consentDialogue = buildConsentDialogue;

    buildSoundManager(scene);
    scene.createObject("VibrationManager")->addComponent<VibrationManager>();
    scene.createObject("TestAdOverlay")->addComponent<platform::ads::TestAdOverlay>();

    // The display manager first, so the catalogue's lists have their reader and their display both.
    // Rate-us opens this game's own store page.
    buildCrossPromotionManager(scene, platform::ownPackageId());
    auto* catalogue = scene.createObject("FetchAdsData")->addComponent<FetchAdsData>();
    catalogue->mainPlistUrl = platform::BuildSettings::getString("crossPromotion.catalogueUrl", kCatalogueUrl);
    catalogue->GameCategoriesList = FetchAdsData::gameCategories::kids;
}

} // namespace slime
