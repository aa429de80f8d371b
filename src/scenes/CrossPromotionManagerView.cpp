/*
 * Builds a cross-promotion manager together with the canvas it shows its promotions on: a
 * full-screen panel and two banner strips. Presses go from the buttons to the manager's handlers,
 * while the manager reaches the pictures through the pointers stored in it here. Panel and banners
 * start inactive.
 */
#include "scenes/CrossPromotionManagerView.h"

#include "ads/CrossPromotionManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/MainMenuStyle.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// The standard banner's strip at 1080 units across: 50 dp at 3 units a dp.
constexpr float kBannerHeight = 150.0f;

// Makes one hidden banner strip and returns its picture. An edge of 1 puts the strip at the top of
// the canvas and 0 at the bottom.
platform::Image& bannerPlace(platform::Transform& canvas, const char* name, float edge, CrossPromotionManager& cp) {
    // Anchor and pivot on the same edge: the strip lies flush along it.
    platform::Button& place = ui::makeButton(canvas, name, RectDef::at({0.5f, edge}, {1080, kBannerHeight}),
                                             {.image = {.color = platform::Color::white(), .preserveAspect = true}});
    place.onClick.bind(&cp, &CrossPromotionManager::OnCrossPromotionBannerClicked);
    place.gameObject().setActive(false);
    // The button's own object carries the Image, so the manager can change the picture without a
    // separate child.
    return *place.gameObject().getComponent<platform::Image>();
}

} // namespace

CrossPromotionManager& buildJsonCrossPromotion(platform::Scene& scene) {
    platform::GameObject* root = scene.createObject("CrossPromotionManager");
    auto* cp = root->addComponent<CrossPromotionManager>();
    platform::Canvas& canvas =
        ui::makeCanvas(root->transform(), "CrossPromotionCanvas", style::canvas(kCrossPromotionSortingOrder));
    platform::Transform& c = canvas.transform();

    platform::Image& panel = ui::makeImage(c, "CrossPromotionInterstitial", RectDef::stretch(), {.color = style::kDim});
    // The close button spans 60 to 260 units below the top edge, and the picture's vertical
    // insets, 260 and 300, both clear it.
    platform::Button& picture =
        ui::makeButton(panel.transform(), "CrossPromotionPicture", RectDef::stretch(40, 260, 40, 300),
                       {.image = {.color = platform::Color::white(), .preserveAspect = true}});
    picture.onClick.bind(cp, &CrossPromotionManager::OnCrossPromotionInterstitialADClicked);
    platform::Button& close =
        ui::makeButton(panel.transform(), "CrossPromotionClose", RectDef::at({1.0f, 1.0f}, {200, 200}, {-40, -60}),
                       style::button(style::kCoral, "X", 96));
    close.onClick.bind(cp, &CrossPromotionManager::OnCrossPromotionInterstitialADClosed);
    // Picture and close button are children of the panel, so this one switch hides them too.
    panel.gameObject().setActive(false);

    cp->interstitialADGameObject = &panel.gameObject();
    cp->interstitialADImage = picture.gameObject().getComponent<platform::Image>();
    // Despite their names, the two banner fields take the Image, whereas interstitialADGameObject
    // takes the object itself.
    cp->topBannerADGameObject = &bannerPlace(c, "CrossPromotionTopBanner", 1.0f, *cp);
    cp->bottomBannerADGameObject = &bannerPlace(c, "CrossPromotionBottomBanner", 0.0f, *cp);
    return *cp;
}

} // namespace slime
