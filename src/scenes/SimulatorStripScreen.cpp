/*
 * Builds the slime-choosing screen as one object tree and wires it to a UISimulator component on
 * the tree's root. The veil, the row of buttons and the card with the strip are each added to the
 * component's m_choosingPanels, which is how they can be hidden and shown as a group. Presses go
 * to UISimulator's handlers through bound member functions, and the component gets references to
 * the objects it has to change later. The tree is built and wired first, and its root is
 * deactivated last, so the caller receives a complete but hidden screen.
 */
#include "scenes/SimulatorStripScreen.h"

#include "activities/simulator/Cell.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/UISimulator.h"
#include "assets/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/MainMenuStyle.h"

#include <array>
#include <string>
#include <string_view>

namespace slime {

using platform::Color;
using platform::RectDef;
using platform::Transform;
using platform::Vector2;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

constexpr Color kVeil{1.0f, 0.9f, 0.96f, 0.55f};
constexpr Color kLilac{0.78f, 0.65f, 1.0f, 1.0f};
// The cells are 100 units in the strip's content; the content shows them 2.8 times as large.
constexpr float kCellScale = 2.8f;
// One cell at full size plus 20 spare units: 100 * 2.8 + 20 = 300. The strip and the card take
// their heights from this, so a new cell scale resizes both.
constexpr float kStripHeight = 100.0f * kCellScale + 20.0f;
constexpr Vector2 kTopButton{230.0f, 220.0f};
constexpr float kTopPitch = 250.0f;

// One row of the top panel's table. The two member pointers let a single loop bind each button and
// store it in its own field of the screen.
struct ScreenButton {
    const char* name;
    const char* label;
    std::string_view icon;
    Color color;
    void (UISimulator::*handler)();
    platform::Ref<platform::GameObject> UISimulator::*slot;
};

// The icon's object is named after the button, so "btnCreate" gets "btnCreate icon"; renaming a
// button renames its icon too.
platform::Button& makeIconButton(Transform& parent, const char* name, const char* label, std::string_view icon,
                                 Color color, const RectDef& rect) {
    platform::Button& button = ui::makeButton(parent, name, rect, style::button(color, label, 46));
    style::iconOnButton(button, std::string(name) + " icon", icon, style::IconPlace::Above, 96.0f, 24.0f);
    return button;
}

void buildTopPanel(Transform& safe, UISimulator& screen) {
    // A group without a picture: the buttons float over the sheet, so a screen not given leaves a gap,
    // not an empty bar.
    platform::RectTransform& bar =
        ui::makeRect(safe, "TopPanel", RectDef{{0, 1}, {1, 1}, {0.5f, 1}, {-60, 270}, {0, -250}});
    const std::array<ScreenButton, 3> buttons = {{
        {"btnCreate", "Create", assets::sprites::kStar, style::kGo, &UISimulator::onClickCreate,
         &UISimulator::m_btnCreate},
        {"btnASMR", "ASMR", assets::sprites::kHeart, kLilac, &UISimulator::onClickASMR, &UISimulator::m_btnASMR},
        {"btnSound", "Sounds", assets::sprites::kPlay, style::kRainbow, &UISimulator::onClickSound,
         &UISimulator::m_btnSound},
    }};
    // The row has four places 250 apart around the bar's middle: the buttons land at x = -375,
    // -125 and 125, and the toggle below takes 375. A fourth entry here would land on the toggle,
    // so the 1.5 in both places must change with the count.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ScreenButton& b = buttons[i];
        const float x = kTopPitch * (static_cast<float>(i) - 1.5f);
        platform::Button& button =
            makeIconButton(bar.transform(), b.name, b.label, b.icon, b.color, RectDef::centered(kTopButton, {x, 0}));
        button.onClick.bind(&screen, b.handler);
        screen.*b.slot = &button.gameObject();
    }
    // The quiet switch: a yellow button with a loudspeaker, turning coral and crossed out while on.
    platform::Toggle& quiet =
        ui::makeToggle(bar.transform(), "m_togSound", RectDef::centered(kTopButton, {kTopPitch * 1.5f, 0}),
                       {.background = {.sprite = std::string(assets::sprites::kButton),
                                       .color = style::kSun,
                                       .type = platform::ImageType::Sliced},
                        .checkmark = {.sprite = std::string(assets::sprites::kButton),
                                      .color = style::kCoral,
                                      .type = platform::ImageType::Sliced,
                                      .raycastTarget = false},
                        .checkmarkInset = 0.0f});
    // The picture goes on the toggle's background, or on the toggle itself when no child has that
    // name.
    platform::Transform* background = quiet.transform().find("Background");
    platform::Image& icon =
        ui::makeImage(background != nullptr ? *background : quiet.transform(), "m_togSound icon",
                      RectDef::centered({120, 120}, {0, 6}), style::icon(assets::sprites::kSoundOn, style::kInk));
    // Holds a Ref and tests it on each change, so the listener does nothing once the screen can't
    // be reached. The new value is ignored here; onSwitchSound gets no argument.
    quiet.onValueChanged.addListener([strip = platform::Ref<UISimulator>(&screen)](bool) {
        if (UISimulator* s = strip.get()) {
            s->onSwitchSound();
        }
    });
    screen.m_togSound = &quiet;
    screen.m_soundIcon = &icon;
    screen.m_choosingPanels.emplace_back(&bar.gameObject());
}

void buildSelectionPanel(Transform& safe, UISimulator& screen) {
    // The card is 300 + 170 = 470 high. The strip fills 30 to 330 from its bottom edge and the
    // title 340 to 450, leaving 10 units between them.
    platform::Image& card =
        ui::makeImage(safe, "SelectionPanel", RectDef{{0, 0}, {1, 0}, {0.5f, 0}, {-60, kStripHeight + 170}, {0, 10}},
                      style::panel(style::kCard));
    platform::Text& title =
        ui::makeText(card.transform(), "SelectionTitle", RectDef{{0, 1}, {1, 1}, {0.5f, 1}, {-40, 110}, {0, -20}},
                     style::text("Pick a slime!", 64, true));
    title.raycastTarget = false;
    platform::ScrollRect& strip = ui::makeScrollView(card.transform(), "slimestrip",
                                                     RectDef{{0, 0}, {1, 0}, {0.5f, 0}, {-50, kStripHeight}, {0, 30}},
                                                     {.contentSize = {100, 100}, .inertia = true});
    platform::RectTransform* content = strip.content.get();
    // Scaling the content enlarges whatever is placed in it, so children are laid out in unscaled
    // units: a 100-unit cell shows as 280. The offset below is outside that scale and stays 10
    // units, half of the strip's spare 20.
    content->transform().setLocalScale(platform::Vector3{kCellScale, kCellScale, 1.0f});
    content->setAnchoredPosition({0, -10});
    screen.m_transContent = &content->transform();
    screen.m_choosingPanels.emplace_back(&card.gameObject());
}

} // namespace

UISimulator& buildStripScreen(Transform& canvas, UIMain& main) {
    Cell::registerTemplate();
    platform::RectTransform& root = ui::makeRect(canvas, "UISimulator", RectDef::stretch());
    auto* screen = root.gameObject().addComponent<UISimulator>();
    screen->m_main = &main;

    // Placed under the root and not the safe area, so the tint also covers the screen's margins.
    platform::Image& veil = ui::makeImage(root.transform(), "MainBg", RectDef::stretch(), {.color = kVeil});
    screen->m_choosingPanels.emplace_back(&veil.gameObject());
    Transform& safe = style::safeArea(root.transform(), "simulatorsafearea");
    buildTopPanel(safe, *screen);
    buildSelectionPanel(safe, *screen);

    // Kept out of m_choosingPanels because it is shown when those are hidden; it therefore starts
    // inactive while they start active.
    platform::Button& again = makeIconButton(safe, "btnSlimes", "Slimes", assets::sprites::kStar, style::kUnicorn,
                                             RectDef::at({1, 0}, {240, 220}, {-150, 130}));
    again.onClick.bind(screen, &UISimulator::onClickSlimes);
    again.gameObject().setActive(false);
    screen->m_objSlimesButton = &again.gameObject();

    // Hides the root alone. The children keep their own active flags, so activating it later shows
    // the three panels together and leaves btnSlimes hidden.
    root.gameObject().setActive(false);
    return *screen;
}

} // namespace slime
