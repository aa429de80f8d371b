#include "scenes/MainMenuSettings.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuStyle.h"

namespace slime {

using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// One switch: the "on" button and the "off" button in the same place, each with its own icon (a speaker
// with waves, a crossed-out one), so the icon shows the state; the scene starts with "on" showing and
// the controller's start step sets the stored state.
struct SwitchDef {
    const char* labelName;
    const char* label;
    float y;
    const char* onName;
    const char* offName;
    std::string_view onSprite;
    std::string_view offSprite;
};

void makeSwitch(platform::Transform& card, const SwitchDef& def, void (SettingController::*whileOn)(),
                void (SettingController::*whileOff)(), SettingController& settings,
                platform::Ref<platform::GameObject>& onIcon, platform::Ref<platform::GameObject>& offIcon) {
    ui::makeText(card, def.labelName, RectDef::centered({420, 200}, {-170, def.y}), style::text(def.label, 64));
    const RectDef place = RectDef::centered({300, 200}, {230, def.y});
    platform::Button& on = ui::makeButton(card, def.onName, place, style::button(style::kGo, "ON", 60));
    style::iconOnButton(on, std::string(def.onName) + "icon", def.onSprite, style::IconPlace::Left, 80);
    on.onClick.bind(&settings, whileOn);
    platform::Button& off = ui::makeButton(card, def.offName, place, style::button(style::kOff, "OFF", 60));
    style::iconOnButton(off, std::string(def.offName) + "icon", def.offSprite, style::IconPlace::Left, 80);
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

    // soundonn runs while the "on" button shows and switches sound off; soundof the other way round.
    makeSwitch(
        t, {"soundlabel", "Sound", 220, "soundon", "soundoff", assets::sprites::kSoundOn, assets::sprites::kSoundOff},
        &SettingController::soundonn, &SettingController::soundof, settings, settings.soundon, settings.soundoff);
    makeSwitch(t,
               {"vibrationlabel", "Vibration", -30, "vibrationon", "vibrationoff", assets::sprites::kVibration,
                assets::sprites::kVibration},
               &SettingController::vibrationonn, &SettingController::vibratrationof, settings, settings.vibrationon,
               settings.vibrationoff);

    platform::Button& privacy = ui::makeButton(t, "privacyPolicy", RectDef::centered({600, 180}, {0, -310}),
                                               style::button(style::kRainbow, "Privacy Policy", 52));
    privacy.onClick.bind(&settings, &SettingController::privacyPolicy);

    panel.gameObject().setActive(false);
}

} // namespace slime
