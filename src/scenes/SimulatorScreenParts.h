#pragma once

// What the simulator's screen views (SimulatorScreens.cpp, SimulatorCreateView.cpp) share: the menu's
// look for their pieces and the buttons that answer every press with the click feedback. Internal to
// those files.

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "scenes/MainMenuStyle.h"

#include <functional>
#include <string>
#include <string_view>

namespace slime {
class UICreate;
class UIMain;
} // namespace slime

namespace slime::simulator_view {

/// A whole screen: an empty full-screen element that lets presses through to the sheet.
platform::Transform& makeScreen(platform::Transform& canvas, std::string name);
/// A button of the menu's look whose every click first gives the click feedback.
platform::Button& feedbackButton(platform::Transform& parent, std::string name, const platform::RectDef& rect,
                                 const platform::ui::ButtonDef& def);
/// A square button showing `sprite` on a soft panel, with an optional label at its foot.
platform::Button& pictureButton(platform::Transform& parent, std::string name, const platform::RectDef& rect,
                                std::string_view sprite, platform::Color panel, std::string_view label = {});
/// The screen's title along the top, between the back button and the close button.
platform::Text& makeTitle(platform::Transform& screen, std::string name, std::string text);
/// The coral close button at the top right.
platform::Button& makeCloseButton(platform::Transform& screen, std::string name);
/// The white card along the bottom, above the banner's strip, `height` units tall.
platform::Transform& makeBottomCard(platform::Transform& screen, std::string name, float height);
/// A dialog: the dimmed screen catching every press, a card with `message` and two buttons (the second
/// may be empty: one button). Returns the dialog's object, hidden; `yes` and `no` get the buttons.
platform::GameObject& makeDialog(platform::Transform& screen, std::string name, std::string message,
                                 std::string yesName, std::string yesLabel, std::string noName, std::string noLabel,
                                 platform::Button*& yes, platform::Button*& no);

/// Builds the creation screen (SimulatorCreateView.cpp).
UICreate& buildCreateScreen(platform::Transform& canvas, UIMain& main);

} // namespace slime::simulator_view
