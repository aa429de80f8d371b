/*
 * Holds the building blocks shared by the simulator's screens and builds the painting and sound
 * screens from them. Each screen is an empty full-size element carrying its controller component,
 * with a title, a close button and a bottom card whose buttons are bound to that controller. The
 * blocks name their children after the name they are given, and some callers find those children
 * again by name. buildSimulatorScreens makes the three screens, all inactive, and setOnClosed then
 * gives them one common callback.
 */
#include "scenes/SimulatorScreens.h"

#include "activities/simulator/UIASMR.h"
#include "activities/simulator/UICreate.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/UISound.h"
#include "assets/SpriteLibrary.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SimulatorScreenParts.h"
#include "shell/ClickFeedback.h"

#include <array>
#include <string>

namespace slime {

using platform::Color;
using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace simulator_view {

namespace {
// The bottom cards fit the narrowest canvas of a tall phone (540 x 1200 shows 966 units across).
constexpr float kCardWidth = 940.0f;
} // namespace

// The rect gets no Image, so there is nothing on it for a press to hit.
platform::Transform& makeScreen(platform::Transform& canvas, std::string name) {
    return ui::makeRect(canvas, std::move(name), RectDef::stretch()).transform();
}

platform::Button& feedbackButton(platform::Transform& parent, std::string name, const RectDef& rect,
                                 const ui::ButtonDef& def) {
    platform::Button& button = ui::makeButton(parent, std::move(name), rect, def);
    // Added at creation, ahead of whatever callers bind later, so the feedback comes before the
    // button's own action.
    button.onClick.addListener([] { clickFeedback(); });
    return button;
}

// The children are called "<name> picture" and "<name> label". neighbourName and buildASMRScreen
// look them up by these names, so a change here has to be made there too.
platform::Button& pictureButton(platform::Transform& parent, std::string name, const RectDef& rect,
                                std::string_view sprite, Color panel, std::string_view label) {
    platform::Button& button = feedbackButton(parent, name, rect, style::button(panel, ""));
    // A label raises the picture's lower edge by 50 units. On a button 192 high the picture is
    // then 192 - 72 - 18 = 102 high, against 152 without a label.
    const float foot = label.empty() ? 0.0f : 50.0f;
    ui::makeImage(button.transform(), name + " picture", RectDef::stretch(22, 22 + foot, 22, 18), style::icon(sprite));
    if (!label.empty()) {
        ui::makeText(button.transform(), name + " label", RectDef{{0, 0}, {1, 0}, {0.5f, 0}, {-16, 60}, {0, 14}},
                     style::text(std::string(label), 36, true));
    }
    return button;
}

// The plate is 580 narrower than the screen, which leaves 290 on each side. The close button
// reaches 40 + 200 = 240 in from the right, so 50 units stay free between them. The text itself
// carries the given name, the plate the name with "plate" added.
platform::Text& makeTitle(platform::Transform& screen, std::string name, std::string text) {
    // On a white plate, so it reads over any picture the sheet shows.
    platform::Image& plate =
        ui::makeImage(screen, name + "plate", RectDef{{0, 1}, {1, 1}, {0.5f, 1}, {-580, 190}, {0, -35}},
                      style::panel(style::kCard, false));
    platform::Text& title = ui::makeText(plate.transform(), std::move(name), RectDef::stretch(20, 10, 20, 10),
                                         style::text(std::move(text), 64, true));
    // Longer titles shrink down to 36 to stay on the plate.
    title.bestFit = true;
    title.maxFontSize = 64;
    title.minFontSize = 36;
    return title;
}

platform::Button& makeCloseButton(platform::Transform& screen, std::string name) {
    return feedbackButton(screen, std::move(name), RectDef::at({1, 1}, {200, 200}, {-40, -30}),
                          style::button(style::kCoral, "X", 80));
}

// The card hangs on a safe-area element, so its bottom edge is measured from that area and not
// from the screen. The returned transform is the card's own, ready to take children.
platform::Transform& makeBottomCard(platform::Transform& screen, std::string name, float height) {
    platform::Transform& safe = style::safeArea(screen, name + "safearea");
    return ui::makeImage(safe, std::move(name), RectDef::at({0.5f, 0}, {kCardWidth, height}),
                         style::panel(style::kCard))
        .transform();
}

platform::GameObject& makeDialog(platform::Transform& screen, std::string name, std::string message,
                                 std::string yesName, std::string yesLabel, std::string noName, std::string noLabel,
                                 platform::Button*& yes, platform::Button*& no) {
    // The full-screen image is the parent of the card and carries the dialog's name, so switching
    // this one object shows or hides everything, and presses beside the card end here.
    platform::Image& dim = ui::makeImage(screen, name, RectDef::stretch(), {.color = style::kDim});
    platform::Image& card = ui::makeImage(dim.transform(), name + "card", RectDef::centered({880, 620}, {0, 60}),
                                          style::panel(style::kCard));
    ui::makeText(card.transform(), name + "text", RectDef::stretch(50, 260, 50, 50),
                 style::text(std::move(message), 64, true));
    // An empty second name gives a single button, 440 wide and centred. With two, each is 360 wide
    // and centred 200 to either side, so they span -380 to -20 and 20 to 380 with a gap of 40.
    const bool two = !noName.empty();
    yes = &feedbackButton(card.transform(), std::move(yesName),
                          RectDef::at({0.5f, 0}, {two ? 360.0f : 440.0f, 200}, {two ? -200.0f : 0.0f, 50}),
                          style::button(style::kGo, std::move(yesLabel), 60));
    // Stays null for a one-button dialog, so a caller that passes no second name must not use it.
    no = nullptr;
    if (two) {
        no = &feedbackButton(card.transform(), std::move(noName), RectDef::at({0.5f, 0}, {360, 200}, {200, 50}),
                             style::button(style::kSun, std::move(noLabel), 60));
    }
    dim.gameObject().setActive(false);
    return dim.gameObject();
}

} // namespace simulator_view

namespace {

namespace view = simulator_view;

// Builds the painting screen: the pictures to choose from, the gallery and save buttons, and the
// notice shown after saving, with each press bound to UIASMR.
UIASMR& buildASMRScreen(platform::Transform& canvas, UIMain& main) {
    platform::Transform& screen = view::makeScreen(canvas, "asmrscreen");
    auto* asmr = screen.gameObject().addComponent<UIASMR>();
    asmr->m_main = &main;

    // The title, the close button and the card hang on this root, while the saved dialog below
    // hangs on the screen itself. Switching m_objRoot off therefore hides the controls without
    // hiding the dialog.
    platform::Transform& root = view::makeScreen(screen, "asmrroot");
    asmr->m_objRoot = &root.gameObject();
    view::makeTitle(root, "asmrtitle", "Finger painting!");
    view::makeCloseButton(root, "asmrclose").onClick.bind(asmr, &UIASMR::hide);

    // The four pictures to paint over (three of the game's, one from the gallery) in a row, the save
    // button wide under them.
    platform::Transform& card = view::makeBottomCard(root, "asmrpanel", 450);
    constexpr float kPitch = 225.0f;
    // Also places the gallery button, which takes the slot after the last picture. Slot 3 starts
    // at 30 + 675 = 705 and ends at 897, inside the card's 940.
    const auto topRow = [](int i) {
        return RectDef::at({0, 1}, {192, 192}, {30 + kPitch * static_cast<float>(i), -24});
    };
    // The index i picks the sprite, the argument of onClickImage and the slot in m_thumbSel, while
    // the object names count from 1.
    for (int i = 0; i < UIASMR::kPictureCount; ++i) {
        const std::string n = std::to_string(i + 1);
        platform::Button& picture =
            view::feedbackButton(card, "asmrPicture" + n, topRow(i), style::button(Color::white(), ""));
        ui::makeImage(picture.transform(), "asmrPicture" + n + " picture", RectDef::stretch(16, 22, 16, 16),
                      {.sprite = "Textures/asmr" + std::to_string(i), .raycastTarget = false});
        picture.onClick.bind(asmr, &UIASMR::onClickImage, i);
        // The check mark sticks out 14 units past the picture's top right corner. The gallery
        // button gets no such mark.
        platform::Image& mark =
            ui::makeImage(picture.transform(), "asmrSel" + n, RectDef::at({1, 1}, {80, 80}, {14, 14}),
                          {.sprite = std::string(assets::sprites::kCheck),
                           .color = style::kGo,
                           .preserveAspect = true,
                           .raycastTarget = false});
        asmr->m_thumbSel[static_cast<std::size_t>(i)] = &mark;
    }
    platform::Button& gallery = view::pictureButton(card, "asmrGallery", topRow(UIASMR::kPictureCount), "sim/gallery",
                                                    style::kRainbow, "Photos");
    gallery.onClick.bind(asmr, &UIASMR::onClickGallery);
    // m_image is the picture inside the gallery button, not the button's panel. If the name
    // pictureButton gives it changes, the search finds nothing and m_image stays unset.
    if (platform::Transform* picture = gallery.transform().find("asmrGallery picture")) {
        asmr->m_image = picture->gameObject().getComponent<platform::Image>();
    }
    platform::Button& save = view::feedbackButton(card, "asmrSave", RectDef::at({0.5f, 0}, {480, 192}, {0, 24}),
                                                  style::button(style::kGo, "Save", 64));
    style::iconOnButton(save, "asmrSave icon", "sim/save", style::IconPlace::Left, 120, 40, Color::white());
    save.onClick.bind(asmr, &UIASMR::onClickSave);

    // The second button's name is empty, so none comes back null and only ok is bound.
    platform::Button* ok = nullptr;
    platform::Button* none = nullptr;
    platform::GameObject& saved =
        view::makeDialog(screen, "asmrSavedDialog", "Saved to your pictures!", "asmrSavedOk", "OK", "", "", ok, none);
    ok->onClick.bind(asmr, &UIASMR::onClickComplete);
    asmr->m_dlgComplete = &saved;

    screen.gameObject().setActive(false);
    return *asmr;
}

// One row of the sound screen's table. The member pointer lets a single loop bind each button to
// its own UISound method.
struct AmbientButton {
    const char* name;
    const char* picture;
    const char* label;
    Color colour;
    void (UISound::*play)();
};

// The AudioSource sits on the same object as UISound and is added first, so it is already there
// when UISound arrives.
UISound& buildSoundScreen(platform::Transform& canvas, UIMain& main) {
    platform::Transform& screen = view::makeScreen(canvas, "soundscreen");
    auto* audio = screen.gameObject().addComponent<platform::AudioSource>();
    // Makes the chosen clip repeat until something stops it.
    audio->setLoop(true);
    auto* sound = screen.gameObject().addComponent<UISound>();
    sound->m_main = &main;
    // The ambient loops, not the sheet's touch loops of the same names under "Sounds/".
    sound->m_audioRain = platform::AudioClips::find("rain");
    sound->m_audioForest = platform::AudioClips::find("forest");
    sound->m_audioWave = platform::AudioClips::find("waves");
    sound->m_audioFire = platform::AudioClips::find("fire");

    view::makeTitle(screen, "soundtitle", "Pick a sound!");
    view::makeCloseButton(screen, "soundclose").onClick.bind(sound, &UISound::hide);
    platform::Transform& card = view::makeBottomCard(screen, "soundpanel", 300);
    const std::array<AmbientButton, 4> buttons = {{
        {"soundRain", "sim/rain", "Rain", style::kRainbow, &UISound::onPlayRain},
        {"soundForest", "sim/forest", "Forest", {0.6f, 0.9f, 0.55f, 1}, &UISound::onPlayForest},
        {"soundWaves", "sim/waves", "Waves", {0.65f, 0.85f, 1.0f, 1}, &UISound::onPlayWave},
        {"soundFire", "sim/fire", "Fire", style::kSun, &UISound::onPlayFire},
    }};
    // Buttons 215 wide at a pitch of 225 leave gaps of 10. The fourth runs from 695 to 910 on the
    // 940 wide card, so a fifth would not fit at this size.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const AmbientButton& b = buttons[i];
        view::pictureButton(card, b.name, RectDef::at({0, 0.5f}, {215, 250}, {20 + 225 * static_cast<float>(i), 0}),
                            b.picture, b.colour, b.label)
            .onClick.bind(sound, b.play);
    }
    screen.gameObject().setActive(false);
    return *sound;
}

} // namespace

// Needs the three pointers filled, as buildSimulatorScreens does. It is const because it changes
// the screens pointed to and not this struct, and a later call replaces the earlier callback.
void SimulatorScreens::setOnClosed(const std::function<void()>& closed) const {
    create->onClosed = closed;
    asmr->onClosed = closed;
    sound->onClosed = closed;
}

// Every screen gets the same UIMain and starts inactive, so nothing shows until one of them is
// opened.
SimulatorScreens buildSimulatorScreens(platform::Transform& canvas, UIMain& main) {
    SimulatorScreens screens;
    screens.create = &view::buildCreateScreen(canvas, main);
    screens.asmr = &buildASMRScreen(canvas, main);
    screens.sound = &buildSoundScreen(canvas, main);
    return screens;
}

} // namespace slime
