/*
 * Builds the opening picture: a camera, one canvas with a still background, and the title, slimes
 * and greeting on top. Each of those pieces gets its own ItemMoveSplash with a direction, and
 * nothing is returned, so the movement is left to the components.
 */
#include "scenes/FirstSceneSplash.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "scenes/MainMenuStyle.h"
#include "shell/CameraMultiResolution.h"
#include "shell/ItemMoveSplash.h"
#include "shell/PotraitKroScreneko.h"

#include <string_view>

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;
using Dir = ItemMoveSplash::Dir;

namespace {

// Under the consent dialog (100) and everything else scene 0 shows.
constexpr int kSplashOrder = -10;

// Takes the base Component so that texts and images can both be passed; the movement goes on the
// object that owns the element.
void dartIn(platform::Component& element, Dir dir) {
    element.gameObject().addComponent<ItemMoveSplash>()->dir = dir;
}

} // namespace

void buildSplashScreen(platform::Scene& scene) {
    platform::GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<platform::Camera>()->setBackgroundColor(style::kBackground);
    camera->addComponent<PotraitKroScreneko>();

    platform::Canvas& canvas = ui::makeCanvas(scene, "SplashCanvas", style::canvas(kSplashOrder));
    auto* fit = canvas.gameObject().addComponent<CameraMultiResolution>();
    // This scene has a single canvas to fit, so only canvas1 is set; the main menu also fills
    // canvas2.
    fit->canvas1 = canvas.gameObject().getComponent<platform::CanvasScaler>();
    platform::Transform& c = canvas.transform();
    ui::makeImage(c, "splashbackground", RectDef::stretch(), {.color = style::kBackground, .raycastTarget = false});

    platform::Text& title = ui::makeText(c, "splashtitle", RectDef::at({0.5f, 1.0f}, {960, 280}, {0, -330}),
                                         style::text(style::kGameName, 130, true));
    dartIn(title, Dir::YU);
    // The three workshops' slimes, the unicorn one in the middle; their pictures keep their own colours.
    const auto slime = [&](const char* name, float size, platform::Vector2 at, std::string_view picture, Dir dir) {
        platform::Image& image = ui::makeImage(c, name, RectDef::centered({size, size}, at), style::icon(picture));
        dartIn(image, dir);
    };
    // The side slimes reach in to -200 and 200 while the middle one spans -220 to 220, so their
    // boxes overlap by 20. The lower edges nearly line up, at -170 and -180, which a change of
    // size or height would upset.
    slime("splashslimeleft", 260, {-330, -40}, assets::sprites::kSlimeRainbow, Dir::XL);
    slime("splashslime", 440, {0, 40}, assets::sprites::kSlimeUnicorn, Dir::XR);
    slime("splashslimeright", 260, {330, -40}, assets::sprites::kSlimeButterfly, Dir::XR);
    // With a height of 160 its box starts at -340, which leaves 160 units below the middle slime.
    platform::Text& greeting = ui::makeText(c, "splashgreeting", RectDef::centered({960, 160}, {0, -420}),
                                            style::text("Let's make slime!", 80, true));
    dartIn(greeting, Dir::YD);
}

} // namespace slime
