#pragma once

// The folder the game keeps its files in on this device: the preference store (prefs.sqlite) and
// whatever later modules save. By default it is `$XDG_DATA_HOME/slime-workshop/`, or
// `~/.local/share/slime-workshop/` where XDG_DATA_HOME is unset or not absolute; the program sets
// another with --data-dir (scenarios and tests use a fresh one each run). StaticReset::resetAll()
// goes back to the default.

#include <filesystem>

namespace platform {

/// The folder in use: the one set with setDataFolder, else the default.
std::filesystem::path dataFolder();
/// Uses `folder` from now on; an empty path goes back to the default. Does not create it.
void setDataFolder(std::filesystem::path folder);
/// The default folder from the environment (XDG_DATA_HOME, then HOME; the working directory's
/// `slime-workshop` when neither is usable).
std::filesystem::path defaultDataFolder();
/// Creates the folder in use and its parents; false with one error line when it cannot.
bool createDataFolder();

} // namespace platform
