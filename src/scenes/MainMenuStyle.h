#pragma once

// The look the menu and the stand-in scenes share: cheerful colours on the painted rounded button and
// panel sprites (sliced, so corners stay round at any size), white icons tinted on the buttons, and the
// canvas every screen is laid out on (a portrait phone of 1080 x 1920 units, matched half-way between
// width and height, so a 540 x 960 window shows it at half size). Controls are at least 160 units (80
// pixels at that size) across for a child's finger. Nothing that can be pressed lies under the banner:
// a control near an edge goes into a safeArea(), which keeps the banner's strip free on every screen.

#include "assets/SpriteLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shell/BannerSafeArea.h"

#include <string>
#include <string_view>

namespace slime::menu_style {

/// Every canvas of the menu and the stand-in scenes; higher sorting orders draw on top.
inline platform::ui::CanvasDef canvas(int sortingOrder = 0) {
    return {.sortingOrder = sortingOrder, .referenceResolution = {1080.0f, 1920.0f}, .matchWidthOrHeight = 0.5f};
}

/// The game's name, as the title panel, the loading screens and the window title show it.
inline constexpr const char* kGameName = "Slime Maker";

/// The loading screens' canvas order: above every screen of their scene.
inline constexpr int kLoadingOrder = 10;

/// A rect over all of `parent` (a canvas or a full-screen panel) less the banner's strip and a margin
/// (BannerSafeArea); the place for the pressable controls of a screen's edges.
inline platform::Transform& safeArea(platform::Transform& parent, std::string name) {
    platform::RectTransform& area = platform::ui::makeRect(parent, std::move(name), platform::RectDef::stretch());
    area.gameObject().addComponent<BannerSafeArea>();
    return area.transform();
}

/// Soft pink: the menu's background.
inline constexpr platform::Color kBackground{1.0f, 0.87f, 0.93f, 1.0f};
/// Sky blue: the loading screens.
inline constexpr platform::Color kLoadingBackground{0.62f, 0.85f, 1.0f, 1.0f};
/// Lavender: the activity panels.
inline constexpr platform::Color kActivityBackground{0.85f, 0.8f, 1.0f, 1.0f};
/// A see-through plum laid over a screen behind a panel.
inline constexpr platform::Color kDim{0.25f, 0.1f, 0.3f, 0.6f};
/// Deep purple: titles and labels.
inline constexpr platform::Color kInk{0.35f, 0.15f, 0.5f, 1.0f};
/// The warm white of the cards a dialog shows on (the parental gate, rate us).
inline constexpr platform::Color kCream{1.0f, 0.98f, 0.94f, 1.0f};
/// Bright green: play buttons.
inline constexpr platform::Color kGo{0.4f, 0.85f, 0.45f, 1.0f};
/// Sunny yellow: page and home buttons.
inline constexpr platform::Color kSun{1.0f, 0.85f, 0.3f, 1.0f};
/// Coral: close buttons.
inline constexpr platform::Color kCoral{1.0f, 0.5f, 0.45f, 1.0f};
/// Light grey: switches that are off.
inline constexpr platform::Color kOff{0.8f, 0.8f, 0.82f, 1.0f};
/// Red-orange: the "NEW" badges.
inline constexpr platform::Color kBadge{1.0f, 0.35f, 0.2f, 1.0f};
/// The card behind each workshop of the selector and behind the settings.
inline constexpr platform::Color kCard{1.0f, 1.0f, 1.0f, 1.0f};

/// The three workshops' colours: unicorn, rainbow, butterfly.
inline constexpr platform::Color kUnicorn{0.95f, 0.55f, 0.85f, 1.0f};
inline constexpr platform::Color kRainbow{0.35f, 0.8f, 0.9f, 1.0f};
inline constexpr platform::Color kButterfly{1.0f, 0.65f, 0.25f, 1.0f};

/// A button of the menu: the rounded button shape in a colour, with a dark label.
inline platform::ui::ButtonDef button(platform::Color color, std::string label, int labelSize = 56,
                                      bool interactable = true) {
    return {
        .image = {.sprite = std::string(assets::sprites::kButton), .color = color, .type = platform::ImageType::Sliced},
        .label = std::move(label),
        .labelSize = labelSize,
        .labelColor = kInk,
        .interactable = interactable};
}

/// A rounded card or bar in a colour; presses stop on it unless `raycast` is false.
inline platform::ui::ImageDef panel(platform::Color color, bool raycast = true) {
    return {.sprite = std::string(assets::sprites::kPanel),
            .color = color,
            .type = platform::ImageType::Sliced,
            .raycastTarget = raycast};
}

/// A white icon that lets presses through to the control it sits on.
inline platform::ui::ImageDef icon(std::string_view sprite, platform::Color color = platform::Color::white()) {
    return {.sprite = std::string(sprite), .color = color, .preserveAspect = true, .raycastTarget = false};
}

/// Where iconOnButton puts the icon: left of the label, or above it.
enum class IconPlace { Left, Above };

/// Adds an icon of `size` units to a button made with a label and moves the label beside it, both kept
/// `padding` units inside the button's edges (clear of its rounded corners), so neither sticks out. The
/// icon takes the labels' ink unless given a tint (white keeps a coloured picture's own colours).
inline platform::Image& iconOnButton(platform::Button& button, std::string name, std::string_view sprite,
                                     IconPlace place, float size, float padding = 30.0f, platform::Color tint = kInk) {
    platform::Transform& t = button.transform();
    // The button's face sits a little above its middle: the painted lip takes the bottom few units.
    const float lift = 6.0f;
    const platform::RectDef iconRect = place == IconPlace::Left
                                           ? platform::RectDef::at({0.0f, 0.5f}, {size, size}, {padding, lift})
                                           : platform::RectDef::at({0.5f, 1.0f}, {size, size}, {0.0f, -padding});
    platform::Image& image = platform::ui::makeImage(t, std::move(name), iconRect, icon(sprite, tint));
    if (platform::Transform* label = t.find("Label")) {
        if (auto* rect = label->gameObject().getComponent<platform::RectTransform>()) {
            rect->apply(place == IconPlace::Left ? platform::RectDef::stretch(padding + size, 0, padding, 0)
                                                 : platform::RectDef::stretch(0, padding, 0, padding + size));
        }
    }
    return image;
}

/// A text of the menu.
inline platform::ui::TextDef text(std::string content, int fontSize, bool bold = false) {
    return {.text = std::move(content), .fontSize = fontSize, .color = kInk, .bold = bold};
}

} // namespace slime::menu_style
