#pragma once

// The scenario's expect lines: each reads the game's state (scenes, objects, the preference store, the
// log, the UI's answers) without running a frame and says what it found when it does not hold.
//
// expect active/inactive look among every object, active or not: `active` holds when some match is
// active in the hierarchy, `inactive` when matches exist and none is. expect interactable and text ask
// UiQueries about the first active match, else the first match; expect volume reads the audio source on
// that object, within 1e-3. expect pref compares in the kind the store holds: an int exactly, a float
// within 1e-4 (relative above 1), a string as text. The log checks search the lines the log still keeps;
// without a match, once the log has let lines go, neither `expect log` nor `expect no-log` can be
// answered, and both fail saying so.

#include "app/ScenarioScript.h"
#include "platform/core/Engine.h"

#include <optional>
#include <string>

namespace slime::app {

/// std::nullopt when the expectation holds, otherwise what was found instead.
std::optional<std::string> checkExpectation(const Command& command, const platform::Engine& engine);

} // namespace slime::app
