#include "scenes/MainMenu.h"

#include "ads/RewardedButton.h"
#include "assets/SlimeMaterials.h"
#include "assets/SpriteLibrary.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "scenes/CrossPromotionView.h"
#include "scenes/MainMenuActivityPanel.h"
#include "scenes/MainMenuLoading.h"
#include "scenes/MainMenuSelector.h"
#include "scenes/MainMenuSettings.h"
#include "scenes/MainMenuStyle.h"
#include "shell/CameraMultiResolution.h"
#include "shell/LoadingCanvas.h"
#include "shell/PromotionCalling.h"
#include "shell/QuitAPP.h"
#include "shell/SettingController.h"
#include "shell/SplashCalling.h"
#include "shell/URLButton.h"
#include "shell/scenemanage.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// The slimes the play buttons hand to the activities: unicorn, rainbow, a spare one no button uses, butterfly.
// They are the game's named slime materials themselves, so an activity that looks for the chosen slime by
// identity (the guess game's verdict) finds it among its own.
std::vector<platform::MaterialPtr> slimeMaterials() {
    return {assets::finishedSlime(1), assets::finishedSlime(2), assets::finishedSlime(3), assets::finishedSlime(4)};
}

void buildTitlePanel(platform::Transform& canvas, scenemanage& menu) {
    platform::RectTransform& panel = ui::makeRect(canvas, "titlepanel", RectDef::stretch());
    menu.titlepanel = &panel.gameObject();
    platform::Transform& t = panel.transform();
    ui::makeText(t, "title", RectDef::at({0.5f, 1.0f}, {960, 280}, {0, -260}),
                 style::text(style::kGameName, 130, true));
    ui::makeImage(t, "titleslime", RectDef::centered({440, 440}, {0, 160}),
                  style::icon(assets::sprites::kWorkshopSlimes[0], platform::Color::white()));
    platform::Button& play = ui::makeButton(t, "playbutton", RectDef::centered({560, 220}, {0, -420}),
                                            style::button(style::kGo, "PLAY", 90));
    style::iconOnButton(play, "playicon", assets::sprites::kPlay, style::IconPlace::Left, 120, 50);
    play.onClick.bind(&menu, &scenemanage::playbutton);

    // The studio's page of more games, for a grown-up: the button shows the parental gate first. It sits
    // in the bottom-left corner of the part the banner leaves free, on any screen, clear of the splash
    // promotion's card in the middle.
    platform::Transform& bottom = style::safeArea(t, "titlesafearea");
    platform::Button& more = ui::makeButton(bottom, "moregames", RectDef::at({0.0f, 0.0f}, {320, 170}, {30, 30}),
                                            style::button(style::kRainbow, "More games", 48));
    auto* link = more.gameObject().addComponent<URLButton>();
    link->url = platform::BuildSettings::getString("menu.moreGamesLink", "https://example.com/slime/more-games");
    more.onClick.bind(link, &URLButton::Click);
    panel.gameObject().setActive(false);
}

// A golden glitter star that a child unlocks by watching a rewarded ad: the star sits under the
// menu's ad button, and the button hides itself for good once the reward is earned.
platform::GameObject& buildGlitterReward(platform::Transform& c) {
    const RectDef spot = RectDef::at({0.0f, 1.0f}, {200, 200}, {40, -40});
    ui::makeImage(c, "glitterstar", spot,
                  {.sprite = std::string(assets::sprites::kStar),
                   .color = style::kSun,
                   .preserveAspect = true,
                   .raycastTarget = false});
    platform::Button& unlock =
        ui::makeButton(c, "adbutton", spot, style::button(style::kCoral, "Watch for a star!", 30));
    auto* reward = unlock.gameObject().addComponent<RewardedButton>();
    reward->prefName = "glitterstar";
    return unlock.gameObject();
}

} // namespace

void buildMainMenu(platform::Scene& scene) {
    // The menu's controller comes first: where its fields and another component's refer to one object,
    // the object takes the controller's name (LoadingCanvas.scenepanel is "titlepanel", scenepanel2 is
    // "sceneselector"; activitymanager.activity and .activitypanel are "activitypanel"; SettingController's
    // settingpanel is "setting"; scenemanage.loading is the loading canvas "loading").
    platform::GameObject* controller = scene.createObject("scenemanager");
    auto* menu = controller->addComponent<scenemanage>();
    menu->mat = slimeMaterials();
    auto* settings = scene.createObject("settingcontroller")->addComponent<SettingController>();
    scene.createObject("QuitAPP")->addComponent<QuitAPP>();
    scene.createObject("SplashCalling")->addComponent<SplashCalling>();
    scene.createObject("PromotionCalling")->addComponent<PromotionCalling>();

    platform::Canvas& canvas = ui::makeCanvas(scene, "MenuCanvas", style::canvas());
    platform::Transform& c = canvas.transform();
    ui::makeImage(c, "background", RectDef::stretch(), {.color = style::kBackground, .raycastTarget = false});
    buildTitlePanel(c, *menu);
    buildSelector(c, *menu);
    buildSplashPromotion(c);

    // The corner buttons stay clear of the banner too, should the build show it at the top.
    platform::Transform& corners = style::safeArea(c, "menusafearea");
    platform::Button& settingButton =
        ui::makeButton(corners, "settingbutton", RectDef::at({1.0f, 1.0f}, {200, 200}, {-40, -40}),
                       style::button(style::kSun, "Settings", 40));
    style::iconOnButton(settingButton, "settingicon", assets::sprites::kSettings, style::IconPlace::Above, 80, 26);
    settingButton.onClick.bind(menu, &scenemanage::settingpanel);
    menu->settingbutton = &settingButton.gameObject();
    menu->adbutton = &buildGlitterReward(corners);

    activitymanager& activities = buildActivityPanel(c);
    menu->activitypanel = &activities.gameObject();
    activities.scenemanager = controller;
    activities.activity = &activities.gameObject();
    activities.activitypanel = &activities.gameObject();

    buildSettingsPanel(c, *menu, *settings);

    platform::Canvas& loadingCanvas = ui::makeCanvas(scene, "loading", style::canvas(style::kLoadingOrder));
    menu->loading = &loadingCanvas.gameObject();
    auto* loader = loadingCanvas.gameObject().addComponent<LoadingCanvas>();
    LoadingScreenParts screen = buildLoadingScreen(loadingCanvas.transform());
    loader->loadingpanel = screen.loadingpanel;
    loader->scenepanel = menu->titlepanel;
    loader->scenepanel2 = menu->sceneselector;
    loader->fillbar = screen.fillbar;
    loader->loadingtext = screen.loadingtext;
    loader->loadingtexts = std::move(screen.loadingtexts);

    auto* fit = scene.createObject("CameraMultiResolution")->addComponent<CameraMultiResolution>();
    fit->canvas1 = canvas.gameObject().getComponent<platform::CanvasScaler>();
    fit->canvas2 = loadingCanvas.gameObject().getComponent<platform::CanvasScaler>();
}

} // namespace slime
