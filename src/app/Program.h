#pragma once

// The program's entry point, kept out of main() so the game and test hosts share it: the game's
// main.cpp is `return runProgram(argc, argv, slime::gameScenes());`, the scenario host passes its test
// scenes. It reads the options (see ProgramOptions.h) and either plays the --script scenario headless
// (ScenarioRunner.h) or opens the game window (WindowPlayer.h).

#include "platform/core/SceneManager.h"

#include <vector>

namespace slime::app {

/// Runs the program and returns its exit code: 0 fine, 1 a failed scenario or no video device, 2 bad
/// options (a window too large for the screen among them) or a script that does not parse, 3 a window
/// whose data folder another window holds (kExitDataFolderInUse).
int runProgram(int argc, char** argv, std::vector<platform::SceneEntry> scenes);

} // namespace slime::app
