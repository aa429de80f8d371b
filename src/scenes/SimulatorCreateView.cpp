/*
 * Builds the simulator's creation screen: a preview circle left open above a bottom card with four
 * tabs, four option rows and a Done button, plus the save and quit dialogs. Presses go to
 * UICreate, for the tabs and thumbnails with their index, and the widgets are stored in UICreate's
 * fields, so the order of the tables here decides what each index means. A small component keeps
 * the ring and the dimmed surroundings over the circle when the screen's size changes. The
 * finished screen is returned inactive, and enabling it places that frame.
 */
#include "activities/simulator/UICreate.h"
#include "activities/simulator/UIMain.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/ScreenPictures.h"
#include "platform/core/Component.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/SimulatorScreenParts.h"

#include <array>
#include <cassert>
#include <string>

namespace slime::simulator_view {

using platform::Color;
using platform::RectDef;
using platform::Vector2;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// The preview circle, in units of a screen 1329 high (UIMain::isInCircle): centred across, its middle
// at 820 of them from the bottom, so on a portrait phone it sits between the title and the card.
constexpr float kReferenceHeight = 1329.0f;
// Also handed to UIMain as m_localCenterY in buildCreateScreen, so the drawn ring and the tested
// circle share their height. The radius below is not handed on: changing it here moves only the
// ring and the dims.
constexpr float kCircleCentreY = 820.0f;
constexpr float kCircleRadius = 286.0f;

constexpr Color kTab{0.88f, 0.84f, 1.0f, 1.0f};
constexpr Color kThumbPanel{0.95f, 0.92f, 1.0f, 1.0f};
// With a pitch of 210, thumbnails of 192 stand 18 units apart.
constexpr float kThumb = 192.0f;
constexpr float kThumbPitch = 210.0f;
constexpr float kListWidth = 660.0f;
constexpr float kListHeight = 250.0f;

// Lays the preview frame over the circle UIMain tests: the ring around it and the see-through rects that
// extend the ring's corners to the screen's edges. The circle follows the screen's height, which the
// canvas's own scaling does not, so the frame is placed in pixels whenever the screen's size changes.
class PreviewFrame : public platform::Component {
public:
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::RectTransform> ring;
    // The order must match both the offsets table in place() and the names in buildPreviewFrame.
    std::array<platform::Ref<platform::RectTransform>, 4> dims; // top, bottom, left, right

protected:
    // Runs whenever the screen is shown, so the frame is right even if the size changed while it
    // was hidden, or if an earlier enable came before buildPreviewFrame had filled the refs.
    void onEnable() override { place(); }
    void lateUpdate() override {
        if (platform::Screen::width() != width_ || platform::Screen::height() != height_) {
            place();
        }
    }

private:
    void place() {
        // The size is noted before the checks below, so a placement that cannot be done yet waits
        // for the next enable or size change and is not tried again every frame.
        width_ = platform::Screen::width();
        height_ = platform::Screen::height();
        platform::Canvas* c = canvas.get();
        platform::RectTransform* r = ring.get();
        if (c == nullptr || r == nullptr || height_ <= 0 || c->scaleFactor() <= 0) {
            return;
        }
        // Pixels become canvas units by dividing by the scale factor. On a screen 2658 pixels high
        // with a scale factor of 2, perReference is 2658 / 1329 / 2 = 1, so the circle's centre
        // lies 820 canvas units above the bottom.
        const float toUnits = 1.0f / c->scaleFactor();
        const float perReference = static_cast<float>(height_) / kReferenceHeight * toUnits;
        const Vector2 size = c->size();
        const float cx = size.x * 0.5f;
        const float cy = kCircleCentreY * perReference;
        // The hole takes up only a fraction of the ring sprite, so the sprite is enlarged until
        // the hole, not the outer edge, has the circle's radius.
        const float half = kCircleRadius * perReference / assets::kRingHoleFraction;
        r->apply(RectDef{{0, 0}, {0, 0}, {0.5f, 0.5f}, {2 * half, 2 * half}, {cx, cy}});
        const float below = cy - half;
        const float above = size.y - (cy + half);
        // Offsets from the screen's lower left and upper right corners, as the dims are anchored
        // to the whole screen. Take a canvas of 800 by 1329 with cy 820 and half 300: below is 520
        // and above is 209. The top dim starts at y 1120, the bottom one ends at 1329 - 809 = 520,
        // the left one ends at x 800 - 700 = 100 and the right one starts at 700, so the four meet
        // the ring's square without overlapping.
        const std::array<std::pair<Vector2, Vector2>, 4> offsets = {{
            {{0, cy + half}, {0, 0}},                        // top
            {{0, 0}, {0, -(size.y - below)}},                // bottom
            {{0, below}, {-(size.x - (cx - half)), -above}}, // left
            {{cx + half, below}, {0, -above}},               // right
        }};
        for (std::size_t i = 0; i < dims.size(); ++i) {
            if (platform::RectTransform* d = dims[i].get()) {
                d->setAnchorMin({0, 0});
                d->setAnchorMax({1, 1});
                d->setOffsetMin(offsets[i].first);
                d->setOffsetMax(offsets[i].second);
            }
        }
    }

    int width_ = -1;
    int height_ = -1;
};

// Climbs from the element itself and passes over nested canvases, because the frame needs the
// scale and size of the root one. If there is no root canvas the result is null, and PreviewFrame
// then leaves the frame unplaced.
platform::Canvas* canvasOf(platform::Transform& t) {
    for (platform::Transform* at = &t; at != nullptr; at = at->parent()) {
        if (auto* c = at->gameObject().getComponent<platform::Canvas>(); c != nullptr && c->isRootCanvas()) {
            return c;
        }
    }
    return nullptr;
}

// The rects made here get only provisional places. PreviewFrame::place moves them once the screen
// is enabled, which is why the ring's 600 by 600 does not matter.
void buildPreviewFrame(platform::Transform& screen) {
    platform::Transform& frame = makeScreen(screen, "createpreview");
    auto* layout = frame.gameObject().addComponent<PreviewFrame>();
    layout->canvas = canvasOf(screen);
    // The dims catch presses, so only the circle answers a finger; the ring lets them through.
    const std::array<const char*, 4> names = {"createdimTop", "createdimBottom", "createdimLeft", "createdimRight"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        layout->dims[i] = &ui::makeRect(frame, names[i], RectDef::stretch());
        layout->dims[i]->gameObject().addComponent<platform::Image>()->color = assets::kPreviewDim;
    }
    platform::Image& ring = ui::makeImage(frame, "createring", RectDef::centered({600, 600}),
                                          {.sprite = "sim/ring", .raycastTarget = false});
    layout->ring = ring.gameObject().getComponent<platform::RectTransform>();
}

// A thumbnail's place in an option row: pivot in its middle, so the chosen one grows about its centre.
RectDef thumbAt(int i) {
    // The first thumbnail is centred at x 15 + 96 = 111 and the third at 531, so the third ends at
    // 627 inside the 660 wide list. The y of -125 is the middle of the row's height.
    return RectDef{{0, 1},
                   {0, 1},
                   {0.5f, 0.5f},
                   {kThumb, kThumb},
                   {15 + kThumb / 2 + kThumbPitch * static_cast<float>(i), -kListHeight / 2}};
}

// All four option rows are made here on the same rectangle of the card, so they lie on top of each
// other; UICreate gets each one through its m_scroll fields.
platform::ScrollRect& optionList(platform::Transform& card, const char* name, int count) {
    // The content is never narrower than the list. Three thumbnails need 30 + 630 = 660 and just
    // fit, five need 1080 and seven need 1500, so those rows scroll.
    const float width = std::max(kListWidth, 30 + kThumbPitch * static_cast<float>(count));
    return ui::makeScrollView(card, name, RectDef::at({0, 0}, {kListWidth, kListHeight}, {20, 16}),
                              {.contentSize = {width, kListHeight}});
}

platform::Transform& contentOf(platform::ScrollRect& list) {
    return list.content->transform();
}

struct Condition {
    const char* picture;
    const char* label;
};
// The position in this table is the index passed to onClickMat, so reordering the rows changes
// what a press chooses.
constexpr std::array<Condition, 3> kConditions = {{
    {"NSprites/food4", "Wobbly"},
    {"NSprites/food0", "Soft"},
    {"NSprites/food3", "Putty"},
}};

// An arrow's label, renamed for the scenarios and fitted to the longest sound's name.
platform::Text& neighbourName(platform::Button& arrow, std::string name) {
    platform::Text* label = nullptr;
    // pictureButton names its label after the button and makes one only for a non-empty text,
    // which is why the arrows are created with "-". That text is cleared below. After the
    // renaming, a search for the old label name finds nothing.
    if (platform::Transform* t = arrow.transform().find(arrow.gameObject().name() + " label")) {
        label = t->gameObject().getComponent<platform::Text>();
    }
    assert(label != nullptr && "pictureButton gives a labelled button its label");
    label->gameObject().setName(std::move(name));
    label->text.clear();
    label->bestFit = true;
    label->minFontSize = 20;
    return *label;
}

// Fills the four rows and hands their widgets to UICreate. Object names count from 1 while the
// indexes passed on count from 0: "color1" calls onClickColor(0) and its image goes to
// m_thumbColor[0].
void buildOptionLists(platform::Transform& card, UICreate& create) {
    platform::ScrollRect& conditions = optionList(card, "conditionList", 3);
    for (int i = 0; i < 3; ++i) {
        const Condition& c = kConditions[static_cast<std::size_t>(i)];
        platform::Button& b = pictureButton(contentOf(conditions), "condition" + std::to_string(i + 1), thumbAt(i),
                                            c.picture, kThumbPanel, c.label);
        b.onClick.bind(&create, &UICreate::onClickMat, i);
        // This is the image of the button itself, the panel behind the picture, not the picture
        // child.
        create.m_thumbMaterial[static_cast<std::size_t>(i)] = b.gameObject().getComponent<platform::Image>();
    }
    create.m_scrollMaterial = &conditions;

    platform::ScrollRect& colours = optionList(card, "colorList", 7);
    for (int i = 0; i < 7; ++i) {
        const std::string name = "color" + std::to_string(i + 1);
        platform::Button& b = feedbackButton(contentOf(colours), name, thumbAt(i), style::button(kThumbPanel, ""));
        // A colour string that does not parse gives a white swatch instead of stopping the build.
        const Color colour = Color::parse(UICreate::m_color[static_cast<std::size_t>(i)]).value_or(Color::white());
        // The insets leave 140 by 140 of the 192 unit thumbnail, so the panel shows as a border
        // around the swatch.
        ui::makeImage(b.transform(), name + " swatch", RectDef::stretch(26, 30, 26, 22),
                      {.sprite = std::string(assets::sprites::kCircle),
                       .color = colour,
                       .preserveAspect = true,
                       .raycastTarget = false});
        b.onClick.bind(&create, &UICreate::onClickColor, i);
        create.m_thumbColor[static_cast<std::size_t>(i)] = b.gameObject().getComponent<platform::Image>();
    }
    create.m_scrollColor = &colours;

    platform::ScrollRect& decorations = optionList(card, "decorationList", 5);
    for (int i = 0; i < 5; ++i) {
        platform::Button& b = pictureButton(contentOf(decorations), "decoration" + std::to_string(i + 1), thumbAt(i),
                                            "NSprites/img_eff" + std::to_string(i), kThumbPanel);
        b.onClick.bind(&create, &UICreate::onClickEffect, i);
        create.m_thumbEffect[static_cast<std::size_t>(i)] = b.gameObject().getComponent<platform::Image>();
    }
    create.m_scrollEffect = &decorations;

    // The sound row: an arrow each side with the neighbouring sound's name at its foot, the chosen one
    // large in the middle.
    platform::ScrollRect& sounds = optionList(card, "soundList", 0);
    // With a count of 0 the content stays 660 wide, so this row has nothing to scroll. The arrows
    // take 6 to 198 and 462 to 654, which leaves 264 units between them for the 260 wide name.
    platform::Transform& row = contentOf(sounds);
    platform::Button& prev = pictureButton(row, "soundPrev", RectDef::at({0, 0.5f}, {kThumb, 236}, {6, 0}),
                                           assets::sprites::kBack, style::kSun, "-");
    prev.onClick.bind(&create, &UICreate::onClickPre);
    platform::Button& next = pictureButton(row, "soundNext", RectDef::at({1, 0.5f}, {kThumb, 236}, {-6, 0}),
                                           assets::sprites::kNext, style::kSun, "-");
    next.onClick.bind(&create, &UICreate::onClickNext);
    create.m_preText = &neighbourName(prev, "soundPrevName");
    create.m_nextText = &neighbourName(next, "soundNextName");
    platform::Text& current =
        ui::makeText(row, "soundName", RectDef::centered({260, 200}), style::text("Bubble Slime", 56, true));
    // Long sound names shrink to stay inside the box, and 56 is the upper limit for short ones.
    current.bestFit = true;
    current.maxFontSize = 56;
    create.m_curText = &current;
    create.m_scrollSound = &sounds;
}

void buildTabs(platform::Transform& card, UICreate& create) {
    const std::array<std::pair<const char*, const char*>, 4> tabs = {
        {{"tabCondition", "Condition"}, {"tabColor", "Color"}, {"tabDecoration", "Decoration"}, {"tabSound", "Sound"}}};
    // Pointers to UICreate's own fields, in the same order as the tabs above, so the loop can fill
    // them by index. "Condition" belongs to m_btnMaterial and "Decoration" to m_btnEffect.
    const std::array<platform::Ref<platform::Button>*, 4> slots = {&create.m_btnMaterial, &create.m_btnColor,
                                                                   &create.m_btnEffect, &create.m_btnSound};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        platform::Button& tab = feedbackButton(card, tabs[i].first,
                                               RectDef::at({0, 1}, {222, 192}, {12 + 230 * static_cast<float>(i), -16}),
                                               style::button(Color::white(), tabs[i].second, 42));
        // The open tab is the one that cannot be pressed: it shows in the screen's pink, the others lilac.
        tab.colors.normalColor = kTab;
        // Same as the normal colour, so a highlighted tab does not look like the open one.
        tab.colors.highlightedColor = kTab;
        tab.colors.pressedColor = {0.8f, 0.75f, 0.95f, 1.0f};
        tab.colors.disabledColor = style::kUnicorn;
        if (platform::Transform* label = tab.transform().find("Label")) {
            if (auto* text = label->gameObject().getComponent<platform::Text>()) {
                text->bestFit = true;
                text->maxFontSize = 42;
                text->minFontSize = 26;
            }
        }
        // The index follows the tabs table: 0 for Condition, 1 for Color, 2 for Decoration and 3
        // for Sound.
        tab.onClick.bind(&create, &UICreate::onClickTab, static_cast<int>(i));
        *slots[i] = &tab;
    }
}

// The listener holds a Ref and looks it up at each click, so a click does nothing when the Ref no
// longer yields an object.
void hideOnClick(platform::Button& button, platform::GameObject& object) {
    button.onClick.addListener([ref = platform::Ref<platform::GameObject>(&object)] {
        if (platform::GameObject* o = ref.get()) {
            o->setActive(false);
        }
    });
}

// The object may be inactive while this is bound, as the dialogs from makeDialog are.
void showOnClick(platform::Button& button, platform::GameObject& object) {
    button.onClick.addListener([ref = platform::Ref<platform::GameObject>(&object)] {
        if (platform::GameObject* o = ref.get()) {
            o->setActive(true);
        }
    });
}

} // namespace

UICreate& buildCreateScreen(platform::Transform& canvas, UIMain& main) {
    platform::Transform& screen = makeScreen(canvas, "createscreen");
    auto* create = screen.gameObject().addComponent<UICreate>();
    create->m_main = &main;
    main.m_localCenterY = kCircleCentreY;

    // Built before the other pieces, so the title, the buttons, the card and the dialogs come
    // later among the screen's children and lie over the dims, which would otherwise take their
    // presses.
    buildPreviewFrame(screen);
    create->m_txtTitle = &makeTitle(screen, "createtitle", "Condition");
    platform::Button& close = makeCloseButton(screen, "createclose");

    platform::Transform& card = makeBottomCard(screen, "createpanel", 540);
    buildTabs(card, *create);
    create->m_txtContent =
        &ui::makeText(card, "createhint", RectDef::at({0, 1}, {900, 56}, {20, -212}), style::text("", 36));
    buildOptionLists(card, *create);
    platform::Button& done = pictureButton(card, "createDone", RectDef::at({1, 0}, {230, 250}, {-15, 16}),
                                           assets::sprites::kCheck, style::kGo, "Done");

    // makeDialog sets both pointers through its reference parameters. They are safe to dereference
    // below because this dialog names a second button.
    platform::Button* save = nullptr;
    platform::Button* notYet = nullptr;
    platform::GameObject& saveDialog = makeDialog(screen, "createSaveDialog", "Save your slime?", "createSave", "Save",
                                                  "createNotYet", "Not yet", save, notYet);
    // The order of the bindings matters: the click feedback added by feedbackButton comes first,
    // then onClickComplete, and hide closes the screen last.
    save->onClick.bind(create, &UICreate::onClickComplete);
    save->onClick.bind(create, &UICreate::hide);
    hideOnClick(*notYet, saveDialog);
    showOnClick(done, saveDialog);
    create->m_dlgComplete = &saveDialog;

    platform::Button* leave = nullptr;
    platform::Button* stay = nullptr;
    platform::GameObject& quitDialog = makeDialog(screen, "createQuitDialog", "Leave without saving?", "createLeave",
                                                  "Leave", "createStay", "Stay", leave, stay);
    // Leaving goes straight to hide without onClickComplete, while Stay only puts the dialog away.
    leave->onClick.bind(create, &UICreate::hide);
    hideOnClick(*stay, quitDialog);
    showOnClick(close, quitDialog);
    create->m_dlgQuit = &quitDialog;

    screen.gameObject().setActive(false);
    return *create;
}

} // namespace slime::simulator_view
