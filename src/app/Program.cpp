/*
 * Turns the command line into options, then hands the scenes to either the window player or the
 * scenario runner and returns that one's exit code as its own. Bad options and a request for help
 * end the run before the scenes are touched.
 */
#include "app/Program.h"

#include "app/ProgramOptions.h"
#include "app/ScenarioRunner.h"
#include "app/WindowPlayer.h"

#include <cstdio>
#include <string>

namespace slime::app {

int runProgram(int argc, char** argv, std::vector<platform::SceneEntry> scenes) {
    // Drops the program name; with argc 0 both ends are argv, so the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "slime: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    const ProgramOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (!options.headless) {
        return playInWindow(options, std::move(scenes));
    }
    const ScenarioResult result = runScenarioFile(options, std::move(scenes));
    // A quit is how the game ends, not an error of the run.
    std::FILE* out = result.exitCode == 0 || result.exitCode == kExitGameQuit ? stdout : stderr;
    std::fprintf(out, "%s\n", describeResult(result, options.script).c_str());
    return result.exitCode;
}

} // namespace slime::app
