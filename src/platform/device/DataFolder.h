#pragma once

// The folder the game keeps its files in on this device: the preference store (prefs.sqlite) and
// whatever later modules save. By default it is `$XDG_DATA_HOME/slime-workshop/`, or
// `~/.local/share/slime-workshop/` where XDG_DATA_HOME is unset or not absolute; the program sets
// another with --data-dir (scenarios and tests use a fresh one each run). StaticReset::resetAll()
// goes back to the default.
//
// The game window holds a DataFolderLock on its folder for the whole run, so that a second window on the
// same folder is refused instead of both writing the store and the last one winning. The lock is an
// advisory flock on `<folder>/player.lock`: the operating system lets go of it when the process ends,
// however it ends, so a crashed run never leaves the folder locked. The file keeps the holder's process
// id for the refusal message; its presence alone means nothing.

#include <filesystem>
#include <string>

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

/// The advisory lock of one data folder; not copyable, released when destroyed.
class DataFolderLock {
public:
    /// What lock() found.
    enum class Result {
        Locked,     ///< held by this object now
        InUse,      ///< another holder has it (another process, or another lock in this one)
        Unavailable ///< the lock file cannot be opened (one error line); nobody holds it
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Tries once, without waiting, to lock `folder` (which must exist); an earlier lock of this object is
    /// released first.
    Result lock(const std::filesystem::path& folder);
    /// Lets go of the lock, if held.
    void unlock();
    /// True while held.
    bool isHeld() const { return fd_ >= 0; }
    /// The process id the holder wrote into the lock file, or 0; meaningful after InUse.
    long holder() const { return holder_; }

    /// The lock file's name inside a data folder.
    static constexpr const char* kFileName = "player.lock";

private:
    int fd_ = -1;
    long holder_ = 0;
};

} // namespace platform
