#include "scenes/MainMenuSelector.h"

#include "platform/audio/AudioClips.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MainMenuStyle.h"
#include "shell/LockedSlime.h"

#include <memory>
#include <string>
#include <string_view>

namespace slime {

using platform::GameObject;
using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// A "NEW" badge hanging over the top-right corner of its parent; presses go through it to the parent.
GameObject* makeBadge(platform::Transform& parent, std::string name, platform::Vector2 offset) {
    platform::Image& badge = ui::makeImage(parent, std::move(name), RectDef::at({1.0f, 1.0f}, {150, 80}, offset),
                                           style::panel(style::kBadge, false));
    ui::makeText(badge.transform(), "Label", RectDef::stretch(),
                 {.text = "NEW", .fontSize = 44, .color = platform::Color::white(), .bold = true});
    badge.gameObject().setActive(false);
    return &badge.gameObject();
}

// The picture button's frame of colour round its window, the strip under it for the name, and the
// picture on the window (units of the 400 x 480 button).
constexpr float kFrame = 18.0f;
constexpr float kNameHeight = 118.0f;
constexpr float kPictureSize = 336.0f;

struct Entry {
    GameObject* card = nullptr;
    GameObject* play = nullptr;
    GameObject* workshop = nullptr;
};

// A workshop's card: its picture button on top (which opens the workshop) and its play button below.
// The picture button shows the workshop's slime on a pale window, the workshop's colour left round it as
// a frame, and the name under it. The play button is locked until the workshop was finished once
// (setbuttonactive unlocks it); while locked it shows a padlock and its LockedSlime answers presses with
// the hint.
Entry makeEntry(platform::Transform& content, const char* name, float x, platform::Color color, const char* workshop,
                const char* label, std::string_view picture, void (scenemanage::*openWorkshop)(), const char* playName,
                void (scenemanage::*play)(), scenemanage& menu) {
    Entry entry;
    platform::Image& card =
        ui::makeImage(content, name, RectDef::centered({460, 820}, {x, 0}), style::panel(style::kCard));
    entry.card = &card.gameObject();
    if (workshop != nullptr) {
        platform::Button& open = ui::makeButton(card.transform(), workshop, RectDef::centered({400, 480}, {0, 120}),
                                                style::button(color, label, 64));
        open.onClick.bind(&menu, openWorkshop);
        entry.workshop = &open.gameObject();
        ui::makeImage(open.transform(), "window", RectDef::stretch(kFrame, kNameHeight, kFrame, kFrame),
                      style::panel(platform::Color::lerp(color, platform::Color::white(), 0.7f), false));
        style::iconOnButton(open, "picture", picture, style::IconPlace::Above, kPictureSize, kFrame + 4,
                            platform::Color::white());
    } else {
        ui::makeText(card.transform(), "comingsoon", RectDef::centered({400, 480}, {0, 120}),
                     style::text("Coming soon", 56));
    }
    platform::Button& playButton = ui::makeButton(card.transform(), playName, RectDef::centered({360, 170}, {0, -260}),
                                                  style::button(style::kGo, "Play", 60, false));
    entry.play = &playButton.gameObject();
    platform::Image& playIcon =
        style::iconOnButton(playButton, "playicon", assets::sprites::kPlay, style::IconPlace::Left, 80);
    if (play != nullptr) {
        playButton.onClick.bind(&menu, play);
        platform::Image& lockIcon = style::iconOnButton(playButton, std::string(playName) + "lock",
                                                        assets::sprites::kLock, style::IconPlace::Left, 80);
        auto* locked = playButton.gameObject().addComponent<LockedSlime>();
        locked->playicon = &playIcon.gameObject();
        locked->lockicon = &lockIcon.gameObject();
        locked->workshop = entry.workshop;
        locked->lockedsound = platform::AudioClips::find("locked");
        locked->showState();
    }
    return entry;
}

// A slow breathing of the cards, which the first touch on the selector stops.
std::shared_ptr<platform::AnimationClip> breathingClip() {
    auto clip = std::make_shared<platform::AnimationClip>("selector breathing");
    clip->scaleKey("", 0.0f, {1, 1, 1})
        .scaleKey("", 1.0f, {1.03f, 1.03f, 1}, platform::Ease::InOutSine)
        .scaleKey("", 2.0f, {1, 1, 1}, platform::Ease::InOutSine)
        .setLooping(true);
    return clip;
}

} // namespace

void buildSelector(platform::Transform& canvas, scenemanage& menu) {
    platform::RectTransform& selector = ui::makeRect(canvas, "sceneselector", RectDef::stretch());
    menu.sceneselector = &selector.gameObject();
    platform::Transform& s = selector.transform();

    ui::makeText(s, "selectortitle", RectDef::at({0.5f, 1.0f}, {960, 200}, {0, -260}),
                 style::text("Pick a slime!", 84, true));

    platform::RectTransform& content = ui::makeRect(s, "content", RectDef::centered({1080, 900}, {0, 60}));
    menu.content = &content.gameObject();
    auto* animator = content.gameObject().addComponent<platform::Animator>();
    animator->addState("breathing", breathingClip());
    animator->defaultState = "breathing";
    platform::Transform& c = content.transform();

    const Entry unicorn =
        makeEntry(c, "SCENE1", -250, style::kUnicorn, "unicornscene1", "Unicorn", assets::sprites::kSlimeUnicorn,
                  &scenemanage::unicornscene1, "play1", &scenemanage::playscene1, menu);
    const Entry rainbow =
        makeEntry(c, "SCENE2", 250, style::kRainbow, "rainbowscene2", "Rainbow", assets::sprites::kSlimeRainbow,
                  &scenemanage::rainbowscene2, "play2", &scenemanage::playscene2, menu);
    // The fourth slime has no workshop: its entry and play button exist for the scene's layout only.
    const Entry spare = makeEntry(c, "SCENE3", 0, style::kCard, nullptr, nullptr, {}, nullptr, "play3", nullptr, menu);
    spare.card->setActive(false);
    const Entry butterfly =
        makeEntry(c, "SCENE4", 0, style::kButterfly, "Butterflyscene4", "Butterfly", assets::sprites::kSlimeButterfly,
                  &scenemanage::Butterflyscene4, "play4", &scenemanage::playscene4, menu);
    butterfly.card->setActive(false);
    menu.SCENE1 = unicorn.card;
    menu.SCENE2 = rainbow.card;
    menu.SCENE3 = spare.card;
    menu.SCENE4 = butterfly.card;
    menu.play1 = unicorn.play;
    menu.play2 = rainbow.play;
    menu.play3 = spare.play;
    menu.play4 = butterfly.play;
    menu.new1 = makeBadge(unicorn.card->transform(), "new1", {20, 20});
    menu.new2 = makeBadge(butterfly.card->transform(), "new2", {20, 20});

    // The arrows are drawn as icons; the labels stay for whoever reads the buttons' text.
    ui::ButtonDef backDef = style::button(style::kSun, "<", 110, false);
    ui::ButtonDef nextDef = style::button(style::kSun, ">", 110);
    backDef.labelColor = platform::Color::clear();
    nextDef.labelColor = platform::Color::clear();
    // Page buttons in the bottom corners of the part the banner leaves free, below the cards.
    platform::Transform& lower = style::safeArea(s, "selectorsafearea");
    platform::Button& back = ui::makeButton(lower, "back", RectDef::at({0.0f, 0.0f}, {220, 220}, {80, 40}), backDef);
    ui::makeImage(back.transform(), "backicon", RectDef::centered({130, 130}, {0, 6}),
                  style::icon(assets::sprites::kBack, style::kInk));
    back.onClick.bind(&menu, &scenemanage::backbutton);
    menu.back = &back;
    platform::Button& next = ui::makeButton(lower, "next", RectDef::at({1.0f, 0.0f}, {220, 220}, {-80, 40}), nextDef);
    ui::makeImage(next.transform(), "nexticon", RectDef::centered({130, 130}, {0, 6}),
                  style::icon(assets::sprites::kNext, style::kInk));
    next.onClick.bind(&menu, &scenemanage::nextbutton);
    menu.next = &next;
    auto* pulse = next.gameObject().addComponent<platform::TweenAnimation>();
    pulse->type = platform::TweenAnimationType::Scale;
    pulse->endValue = {1.12f, 1.12f, 1.0f};
    pulse->duration = 0.6f;
    pulse->ease = platform::Ease::InOutSine;
    menu.nxtnew = makeBadge(next.transform(), "nxtnew", {30, 30});

    // Between the page buttons (340 units leave room on a tall phone's narrower canvas too): what a
    // locked play button tells a child who presses it.
    platform::Image& hint = ui::makeImage(lower, "lockhint", RectDef::at({0.5f, 0.0f}, {340, 250}, {0, 25}),
                                          style::panel(style::kCard, false));
    ui::makeText(hint.transform(), "lockhinttext", RectDef::stretch(18, 18, 18, 18),
                 style::text("Make this slime in its workshop first!", 36, true));
    hint.gameObject().setActive(false);
    for (GameObject* play : {unicorn.play, rainbow.play, butterfly.play}) {
        play->getComponent<LockedSlime>()->hint = &hint.gameObject();
    }

    selector.gameObject().setActive(false);
}

} // namespace slime
