#include "scenes/MainMenuSettings.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuStyle.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// One switch: the "on" icon and the "off" icon in the same place; the scene starts with "on" showing and
// the controller's start step sets the stored state.
void makeSwitch(platform::Transform& card, const char* labelName, const char* label, float y, const char* onName,
                const char* offName, std::string_view iconSprite, void (SettingController::*whileOn)(),
                void (SettingController::*whileOff)(), SettingController& settings,
                platform::Ref<platform::GameObject>& onIcon, platform::Ref<platform::GameObject>& offIcon) {
    ui::makeText(card, labelName, RectDef::centered({380, 200}, {-190, y}), style::text(label, 64));
    ui::makeImage(card, std::string(labelName) + "icon", RectDef::centered({90, 90}, {-392, y}),
                  style::icon(iconSprite, style::kInk));
    platform::Button& on =
        ui::makeButton(card, onName, RectDef::centered({240, 200}, {230, y}), style::button(style::kGo, "ON", 60));
    on.onClick.bind(&settings, whileOn);
    platform::Button& off =
        ui::makeButton(card, offName, RectDef::centered({240, 200}, {230, y}), style::button(style::kOff, "OFF", 60));
    off.onClick.bind(&settings, whileOff);
    off.gameObject().setActive(false);
    onIcon = &on.gameObject();
    offIcon = &off.gameObject();
}

} // namespace

void buildSettingsPanel(platform::Transform& canvas, scenemanage& menu, SettingController& settings) {
    // The dimmed screen catches every press, so nothing behind the card reacts while it is open.
    platform::Image& panel = ui::makeImage(canvas, "setting", RectDef::stretch(), {.color = style::kDim});
    menu.setting = &panel.gameObject();
    settings.settingpanel = &panel.gameObject();

    platform::Image& card = ui::makeImage(panel.transform(), "settingcard", RectDef::centered({880, 1040}, {0, 80}),
                                          style::panel(style::kCard));
    platform::Transform& t = card.transform();
    ui::makeText(t, "settingtitle", RectDef::at({0.5f, 1.0f}, {460, 140}, {0, -40}), style::text("Settings", 80, true));
    platform::Button& close = ui::makeButton(t, "offsetting", RectDef::at({1.0f, 1.0f}, {160, 160}, {-30, -30}),
                                             style::button(style::kCoral, "X", 80));
    close.onClick.bind(&menu, &scenemanage::offsetting);

    // soundonn runs while the "on" icon shows and switches sound off; soundof the other way round.
    makeSwitch(t, "soundlabel", "Sound", 220, "soundon", "soundoff", assets::sprites::kSoundOn,
               &SettingController::soundonn, &SettingController::soundof, settings, settings.soundon,
               settings.soundoff);
    makeSwitch(t, "vibrationlabel", "Vibration", -30, "vibrationon", "vibrationoff", assets::sprites::kVibration,
               &SettingController::vibrationonn, &SettingController::vibratrationof, settings, settings.vibrationon,
               settings.vibrationoff);

    platform::Button& privacy = ui::makeButton(t, "privacyPolicy", RectDef::centered({600, 180}, {0, -310}),
                                               style::button(style::kRainbow, "Privacy Policy", 52));
    privacy.onClick.bind(&settings, &SettingController::privacyPolicy);

    panel.gameObject().setActive(false);
}

} // namespace slime
