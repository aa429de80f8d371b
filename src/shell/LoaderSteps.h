#pragma once

// What the game's four loading screens (loading, LoadingCanvas, ingameloader, MermaidInGameLoader) share:
// the fill bar, read and written through the Image on the bar's object; the bar's tween of the loader's
// value toward 1 in game time; the text frames stepped one by one; the interstitial asked for at the
// half; and the workshop loaders' call of the controller's next stage. Each loader stays its own class
// with its own numbers and routine; these are the steps whose logic is the same in all of them.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace slime {

/// The fill amount of the Image on the bar object; 0 after one error line naming the field when the bar or
/// its Image is missing.
float barFill(const platform::Ref<platform::GameObject>& fillbar, std::string_view field);
/// Writes the fill amount of the Image on the bar object; a missing bar or Image writes one error line.
void setBarFill(const platform::Ref<platform::GameObject>& fillbar, std::string_view field, float amount);

/// Logs the bar's start value as the loaders do ("0", "0.5"), then tweens `value` from what it holds to 1
/// over `seconds` of game time, linearly, calling `onUpdate` after every write and `onComplete` once at the
/// end. The tween is tied to `owner`: it ends silently, without callbacks, when the owner is destroyed, so
/// the callbacks may use the owner freely.
platform::TweenHandle startBarTween(platform::Component& owner, float& value, float seconds,
                                    std::function<void()> onUpdate, std::function<void()> onComplete);

/// One step of the text frames: hides frame `i`, increases `i`, shows frame `i`. False after one error line
/// when the list has no frame `i` any more, which ends the frame routine (the bar goes on).
bool stepTextFrame(const std::vector<platform::Ref<platform::GameObject>>& frames, std::string_view field, int& i);

/// The loaders' interstitial: AdsManager::ShowInterstitial with no callbacks; without the facade one error line.
void showLoaderInterstitial();

/// Calls the operation `name` (no arguments) of the first component on `object` whose table of named
/// operations lists it; true when one was called. With no such component, or a missing object, one error
/// line naming the field.
bool callNamedOperation(const platform::Ref<platform::GameObject>& object, std::string_view field,
                        std::string_view name);

} // namespace slime
