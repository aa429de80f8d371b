#pragma once

// Small scenes for the scenario runner's own scenarios: just enough game for every command to act on.
// Scene 0 "menu" has buttons, a sticker to drag into a bin, listeners for touches, back, focus and
// time, an inactive panel and a covered copy of a button; scene 1 "play" has a way home.
//
// Their objects carry a ScreenRect (a rect in screen pixels) that a locator registered under
// "test rect" reports to ScreenLocator, and a Label that answers UiQueries.

#include "platform/core/SceneManager.h"

#include <vector>

namespace scenario_host {

/// The test scene table; registers the test locator and answerers on first use.
std::vector<platform::SceneEntry> testScenes();

} // namespace scenario_host
