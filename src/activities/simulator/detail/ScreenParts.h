#pragma once

// What the simulator's screens (UICreate, UIASMR, UISound) share: showing and hiding their referenced
// objects, marking the chosen one of a row of thumbnails, and reaching UIMain's sheet. A missing
// reference is a scene error: one error line naming the field, and the step is skipped.

#include "activities/simulator/UIMain.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <functional>
#include <span>
#include <string_view>

namespace platform {
class Image;
}

namespace slime {
class VectorGrid;
} // namespace slime

namespace slime::detail {

/// A screen's show(): activates the screen's object (its showing's steps run in onEnable), then sets
/// UIMain's state; a missing UIMain logs "Missing reference: FIELD".
void showScreen(platform::GameObject& screen, const platform::Ref<UIMain>& main, UI_STATE state,
                std::string_view field);
/// A screen's hide(): deactivates the screen's object, then calls `closed` when set.
void hideScreen(platform::GameObject& screen, const std::function<void()>& closed);
/// Sets the object active or inactive; a missing one logs "Missing reference: FIELD".
void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view field);
/// The thumbnail at `chosen` drawn at `chosenScale` times its size, the others at 1; a negative index
/// chooses none. Missing thumbnails are skipped with one line each.
void markChosen(std::span<const platform::Ref<platform::Image>> thumbs, int chosen, float chosenScale,
                std::string_view field);
/// The same with the chosen one shown and the others hidden (selection marks).
void showChosen(std::span<const platform::Ref<platform::Image>> marks, int chosen, std::string_view field);
/// UIMain's sheet, or nullptr after one line naming `who` (no UIMain, or UIMain found no sheet).
VectorGrid* sheetOf(UIMain* main, std::string_view who);

} // namespace slime::detail
