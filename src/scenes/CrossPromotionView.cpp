/*
 * Builds two separate promotion displays: a canvas with a banner, an interstitial and a rate-us
 * dialog, run by CP_AdsManager, and a small splash card run by SplashAdsManager. Each builder adds
 * its manager, creates the visuals, binds their buttons to the manager's methods and returns the
 * manager. On the CP_AdsManager canvas the order of creation is part of the contract, because
 * children are found by index.
 */
#include "scenes/CrossPromotionView.h"

#include "ads/CP_AdsManager.h"
#include "ads/SplashAdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Ui.h"
#include "scenes/MainMenuStyle.h"

namespace slime {
namespace {

using platform::Color;
using platform::RectDef;
namespace style = menu_style;
namespace ui = platform::ui;

const Color kLilac{0.78f, 0.62f, 1.0f, 1.0f};

// Makes a coral button with the cross as a child image on top. It binds no action, so the caller
// has to attach one to the returned button.
platform::Button& closeButton(platform::Transform& parent, std::string name, RectDef rect) {
    platform::Button& close = ui::makeButton(parent, std::move(name), rect, style::button(style::kCoral, ""));
    ui::makeImage(close.transform(), "closeicon", RectDef::stretch(40, 46, 40, 34),
                  style::icon(assets::sprites::kClose, style::kInk));
    return close;
}

// Builds the full-screen promotion and leaves it hidden. The picture and the "Get it!" button
// share one handler, so either opens the promoted game; the close button has its own.
void buildInterstitial(platform::Transform& root, CP_AdsManager& manager) {
    // The game's own colour fills the screen behind its picture.
    platform::Image& panel = ui::makeImage(root, "cpInterstitial", RectDef::stretch(), {.color = style::kRainbow});
    // Child 0 of the panel is the picture, so it is made first.
    platform::Button& picture =
        ui::makeButton(panel.transform(), "cpInterstitialPicture", RectDef::centered({960, 1150}, {0, 90}),
                       {.image = {.color = Color::white(), .preserveAspect = true}});
    picture.onClick.bind(&manager, &CP_AdsManager::ClickInterstitial);
    // Made after the picture, so the ribbon and buttons inside it draw over the artwork.
    platform::Transform& safe = style::safeArea(panel.transform(), "cpInterstitialSafeArea");
    // The shift of -90 makes room for the close button. On a canvas 1080 units wide the ribbon
    // runs from -400 to 220 about the centre, and the close button from 300 to 500.
    platform::Image& ribbon =
        ui::makeImage(safe, "cpInterstitialRibbon", RectDef::at({0.5f, 1.0f}, {620, 150}, {-90, -65}),
                      style::panel(style::kSun, false));
    ui::makeText(ribbon.transform(), "cpInterstitialTitle", RectDef::stretch(),
                 style::text("Try this game!", 70, true));
    platform::Button& play = ui::makeButton(safe, "cpInterstitialPlay", RectDef::at({0.5f, 0.0f}, {560, 200}, {0, 40}),
                                            style::button(style::kGo, "Get it!", 80));
    play.onClick.bind(&manager, &CP_AdsManager::ClickInterstitial);
    closeButton(safe, "cpInterstitialClose", RectDef::at({1.0f, 1.0f}, {200, 200}, {-40, -40}))
        .onClick.bind(&manager, &CP_AdsManager::CancelInterstitial);
    panel.gameObject().setActive(false);
}

// Builds the hidden rate-us dialog and returns its backdrop, the object to switch on to show the
// whole dialog, since the card and its contents are below it.
platform::GameObject& buildRateUs(platform::Transform& root, CP_AdsManager& manager) {
    platform::Image& backdrop = ui::makeImage(root, "rateUsDB", RectDef::stretch(), {.color = style::kDim});
    platform::Transform& safe = style::safeArea(backdrop.transform(), "rateUsSafeArea");
    platform::Image& card =
        ui::makeImage(safe, "rateUsCard", RectDef::centered({940, 1060}), style::panel(style::kCream));
    platform::Transform& c = card.transform();
    ui::makeText(c, "rateUsTitle", RectDef::at({0.5f, 1.0f}, {860, 260}, {0, -60}),
                 style::text(std::string("Do you love ") + style::kGameName + "?", 78, true));
    for (int i = 0; i < 5; ++i) {
        // The centres fall at -340, -170, 0, 170 and 340. Stars 150 wide leave gaps of 20, and the
        // outer edges at 415 stay inside the card's half width of 470.
        ui::makeImage(c, "rateUsStar" + std::to_string(i + 1),
                      RectDef::centered({150, 150}, {-340.0f + 170.0f * i, 100}),
                      style::icon(assets::sprites::kStar, style::kSun));
    }
    platform::Button& rate = ui::makeButton(c, "RateUsButton", RectDef::centered({620, 200}, {0, -160}),
                                            style::button(style::kGo, "Rate us!", 80));
    rate.onClick.bind(&manager, &CP_AdsManager::RateUs);
    // Spans -490 to -290 about the card's centre, 30 units under the rate button and 40 above the
    // card's lower edge at -530.
    platform::Button& later =
        ui::makeButton(c, "RateUsLater", RectDef::centered({420, 200}, {0, -390}), style::button(kLilac, "Later", 64));
    later.onClick.bind(&manager, &CP_AdsManager::CloseRateUsDB);
    backdrop.gameObject().setActive(false);
    return backdrop.gameObject();
}

} // namespace

// Adds the direct children in a fixed order: spare, banner, interstitial, rate-us. Inserting or
// removing one before the end shifts the indices of those after it.
CP_AdsManager& buildCrossPromotionManager(platform::Scene& scene, std::string ratePackageId) {
    platform::Canvas& canvas = ui::makeCanvas(scene, "CP_AdsManager", style::canvas(kCrossPromotionSortingOrder));
    auto* manager = canvas.gameObject().addComponent<CP_AdsManager>();
    manager->ratePackageId = std::move(ratePackageId);
    platform::Transform& root = canvas.transform();

    // Holds index 0, which keeps the banner at 1, the interstitial at 2 and the dialog at 3.
    ui::makeRect(root, "cpSpare", RectDef::stretch());
    // Above the bottom edge, where the game's ad banner takes its strip.
    platform::Button& banner = ui::makeButton(root, "cpBanner", RectDef::at({0.5f, 0.0f}, {960, 150}, {0, 200}),
                                              {.image = {.color = Color::white(), .preserveAspect = true}});
    banner.onClick.bind(manager, &CP_AdsManager::ClickBanner);
    banner.gameObject().setActive(false);
    buildInterstitial(root, *manager);
    // The dialog is also handed over as a pointer.
    manager->rateUsDB = &buildRateUs(root, *manager);
    return *manager;
}

// The manager sits on the card and the visible picture is a child, so hiding SplashObject leaves
// the manager's own object active.
SplashAdsManager& buildSplashPromotion(platform::Transform& parent) {
    platform::RectTransform& card =
        ui::makeRect(parent, "SplashAdsManager", RectDef::at({0.5f, 0.0f}, {360, 230}, {0, 150}));
    // The picture is the splash object; its ribbon comes and goes with it.
    platform::Button& picture = ui::makeButton(card.transform(), "SplashObject", RectDef::stretch(),
                                               {.image = {.color = Color::white(), .preserveAspect = true}});
    platform::Transform& t = picture.transform();
    // Pinned to the picture's top edge and raised by 10, so it sticks out slightly above the
    // picture and covers its upper 70 units.
    platform::Image& ribbon = ui::makeImage(t, "SplashRibbon", RectDef::at({0.5f, 1.0f}, {360, 80}, {0, 10}),
                                            style::panel(style::kSun, false));
    ui::makeText(ribbon.transform(), "SplashTitle", RectDef::stretch(), style::text("More games!", 40, true));
    auto* manager = card.gameObject().addComponent<SplashAdsManager>();
    manager->SplashObject = &picture.gameObject();
    picture.onClick.bind(manager, &SplashAdsManager::ClickSplash);
    return *manager;
}

} // namespace slime
