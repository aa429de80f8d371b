#pragma once

// The headless scenario runner: plays a script (see ScenarioScript.h) against the game at a fixed frame
// of 1/60 s and checks its expectations. The run is set up as the game window sets up a player's run
// (App), with the screen the options give (540 x 960 by default); scene 0 is loaded and built in one
// frame before the first line runs. Lines run in order and the first failing one ends the run.
//
// Frames. Input commands queue their events and run their frames at once (click two: down, then up;
// drag one a step; press, move, release, touch, back and focus one); wait and frames only run frames;
// pref and expectations run none, so a scene load a click asked for is seen one frame after the click.
// The runner keeps the pointer: press and click need it free, move, drag and release need it held, and
// touch IDs must go down before they move or lift.
//
// Results. Exit 0 when every line held; 1 when one failed, with its line number and a message saying
// what the line expected and what was found (also written as one info line to the log); 2 when the
// script does not parse (naming the line) or the options cannot be honoured; kExitGameQuit when the game
// quit (the back key in the menu): the run ends after the line that caused it, the lines after it are not
// run, and the message is "scenario ended: the game quit at line N" (also one info line in the log). A
// quit is neither a pass nor a failure: the lines it cut off were never checked, so it has its own code,
// whichever line it happens on. The runner writes nothing else to the log.

#include "app/ProgramOptions.h"
#include "app/ScenarioScript.h"
#include "platform/core/SceneManager.h"

#include <string>
#include <string_view>
#include <vector>

namespace slime::app {

class App;

/// The exit code of a run that the game ended by quitting.
inline constexpr int kExitGameQuit = 4;

/// How a run ended; what the program prints and exits with.
struct ScenarioResult {
    /// 0 passed, 1 an expectation or command failed, 2 a bad script or bad options, kExitGameQuit the game quit.
    int exitCode = 0;
    /// The failing or unparsable line, or the one the game quit on; 0 when passed or when no line is at fault.
    int failedLine = 0;
    /// "LINE AS WRITTEN: what was found", or the quit line; empty when passed.
    std::string message;
};

/// Plays already parsed commands in a configured App whose first scene is loaded.
ScenarioResult runCommands(App& app, const std::vector<Command>& commands);

/// Parses and plays a script with the options' set-up (the options' script path is not read).
ScenarioResult runScenarioText(std::string_view text, const ProgramOptions& options,
                               std::vector<platform::SceneEntry> scenes);

/// Reads and plays the options' script file.
ScenarioResult runScenarioFile(const ProgramOptions& options, std::vector<platform::SceneEntry> scenes);

/// The line a result prints: "FILE:LINE: message", "FILE: message", or "FILE: passed".
std::string describeResult(const ScenarioResult& result, std::string_view file);

} // namespace slime::app
