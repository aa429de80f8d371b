#include "scenes/MainMenuActivityPanel.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuStyle.h"

#include <array>
#include <string>

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

struct ActivityButton {
    const char* name;
    const char* label;
    void (activitymanager::*handler)();
    platform::Color color;
};

// The tiles' pictures fill most of a tile's face above its word.
constexpr float kPictureSize = 160.0f;
constexpr float kPicturePadding = 14.0f;
constexpr int kLabelSize = 46;

// Three rows of three, in the order of the scene table (5 painter ... 13 toy), which is also the order of
// sprites::kActivityPictures.
const std::array<ActivityButton, 9> kButtons = {{
    {"slimepainter", "Painter", &activitymanager::slimepainter, style::kUnicorn},
    {"slimesimulatr", "Simulator", &activitymanager::slimesimulatr, style::kRainbow},
    {"slimeplayer", "Player", &activitymanager::slimeplayer, style::kButterfly},
    {"crunchslime", "Crunch", &activitymanager::crunchslime, style::kRainbow},
    {"pokeslime", "Poke", &activitymanager::pokeslime, style::kButterfly},
    {"slimemagnet", "Magnet", &activitymanager::slimemagnet, style::kUnicorn},
    {"racketslime", "Racket", &activitymanager::racketslime, style::kButterfly},
    {"Guesstheslime", "Guess", &activitymanager::Guesstheslime, style::kUnicorn},
    {"Slimetoy", "Toy", &activitymanager::Slimetoy, style::kRainbow},
}};

} // namespace

activitymanager& buildActivityPanel(platform::Transform& canvas) {
    platform::Image& panel =
        ui::makeImage(canvas, "activitypanel", RectDef::stretch(), {.color = style::kActivityBackground});
    auto* manager = panel.gameObject().addComponent<activitymanager>();
    platform::Transform& t = panel.transform();

    ui::makeText(t, "activitypaneltitle", RectDef::at({0.5f, 1.0f}, {960, 200}, {0, -120}),
                 style::text("Play with your slime!", 76, true));
    // 290 x 260 buttons, 30 apart: the grid spans 930 units, inside the 978 a tall phone's canvas is
    // wide, and sits above the home button in the part the banner leaves free.
    platform::Transform& free = style::safeArea(t, "activitysafearea");
    for (int n = 0; n < static_cast<int>(kButtons.size()); ++n) {
        const ActivityButton& b = kButtons[n];
        const float x = -320.0f + 320.0f * static_cast<float>(n % 3);
        const float y = 420.0f - 320.0f * static_cast<float>(n / 3);
        platform::Button& button = ui::makeButton(free, b.name, RectDef::centered({290, 260}, {x, y}),
                                                  style::button(b.color, b.label, kLabelSize));
        style::iconOnButton(button, std::string(b.name) + "picture", assets::sprites::kActivityPictures[n],
                            style::IconPlace::Above, kPictureSize, kPicturePadding, platform::Color::white());
        button.onClick.bind(manager, b.handler);
    }
    platform::Button& home = ui::makeButton(free, "homebutton", RectDef::centered({400, 180}, {0, -520}),
                                            style::button(style::kSun, "Home"));
    style::iconOnButton(home, "homeicon", assets::sprites::kHome, style::IconPlace::Left, 100);
    home.onClick.bind(manager, &activitymanager::homebutton);

    panel.gameObject().setActive(false);
    return *manager;
}

} // namespace slime
