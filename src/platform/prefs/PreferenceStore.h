#pragma once

// The preference store: the little state the game keeps on the device between runs, as keys holding an
// int, a float or a string (unlock flags, settings, saved slimes as JSON text, catalogue values). A
// child's creations live here, so the store is built to never lose a write that returned and to never
// stop the game.
//
// Using it. The program owns one store, opens `<data dir>/prefs.sqlite` with open(), hands it to the
// Prefs facade, which is what game code calls, and adds it to the engine as a subsystem, so that at the
// start of every frame it can save writes that another process's lock kept from the file. Tests and runs
// without a data folder use openInMemory() (or a default-constructed store). The owner keeps the store
// alive while Prefs and the engine use it; destroying it sends Prefs back to its own in-memory store.
//
// Reads. open() reads every row into a cache; gets never touch SQLite. A get of a missing key, or of a
// key stored with another kind, returns the caller's default.
//
// Writes and durability. Every set or delete is its own committed SQLite transaction, made through
// statements prepared once and always with bound parameters (keys and values come from players and
// content, never from SQL text). When a set returns, its value is in the database (unless another
// process holds the file's lock, below): a process killed right after it, even with SIGKILL, loses
// nothing. The file uses a write-ahead log with `synchronous = FULL`: each commit waits for one fsync of
// the log, so a write also survives the device losing power, which on a child's tablet (a flat battery,
// a hard reset) is the likelier end of a run than a crash. That fsync is affordable because the game
// writes on a player's action, never per frame, and a set that repeats the cached value skips the
// database altogether. flush() folds the log back into the main file (and retries a failed write); a
// set is safe without it.
//
// On disk. One table, prefs(key TEXT PRIMARY KEY, kind INTEGER, value): kind 1 holds an INTEGER, 2 a
// REAL (a NaN float is stored as NULL, which is what SQLite makes of it), 3 TEXT. The file is marked
// as ours by the header's application id "Slpr" and user_version 1; PrefsFile does all SQLite work.
//
// Events. Every set writes the platform event `pref KEY VALUE` (an int in decimal, a float in its
// shortest exact form such as `0.75` or `1`, a string as it is), deleteKey writes `pref KEY deleted` and
// deleteAll writes `pref * deleted`, whether or not the database had to change.
//
// When things go wrong, the game keeps running and the player's data is kept somewhere:
// - Only a file SQLite reports as damaged (or that is a folder, some other database, or a later schema
//   version) is renamed to `prefs.sqlite.corrupt-N` (the first free N) together with its -wal and -shm
//   files, one error line names both paths, and a fresh store starts in its place. The three move as
//   a set: if one cannot be moved, those already moved go back, the file stays where it was and this
//   run keeps its preferences in memory. If no fresh file can be made, the store runs in memory.
// - A sound file this run cannot write (a read-only file or folder, a full disk, another process's
//   lock) is read all the same; one error line says that changes will not be kept. Sets change the
//   values in memory on top of it, and the file is never written, renamed or checkpointed.
// - A file nothing can be read from (no file in a read-only folder, another process holding it
//   exclusively, an I/O error) is left untouched for the next run, and this run keeps its preferences
//   in memory.
// - A row whose stored value does not fit its kind is skipped with an error line; the rest loads.
// - A write that does not land keeps its value in the cache and its key in a list of unsaved keys
//   (every key, after a deleteAll). Every later write and flush() write the whole list along with it,
//   in one transaction, until that succeeds; only those keys, so that what another program stored in
//   the meantime stays.
// - A write waits at most PrefsFile::kWriteWaitMs for another process's lock, so a frame never stalls
//   for long, and while the lock is known to be there later writes do not wait at all. One error line
//   says what a lock kept out; the unsaved keys are also written, without waiting, at the start of
//   each frame until they land; close() waits up to two seconds for them. A process killed before
//   then loses what was kept out.
// - A write that fails for another reason (disk full, I/O error) logs one error line each time, and
//   the file catches up with the first write after the disk lets it.
//
// Main thread only, like the rest of the runtime.

#include "platform/core/Engine.h"
#include "platform/prefs/PrefValue.h"
#include "platform/prefs/PrefsFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore : public EngineSubsystem {
public:
    /// An empty store kept in memory only.
    PreferenceStore() = default;
    /// Closes the file as close() does and stops Prefs from using this store.
    ~PreferenceStore() override;
    /// Takes over the other's values and file; the other is left an empty in-memory store.
    PreferenceStore(PreferenceStore&& other) noexcept;
    /// Closes this store's file, then takes over the other's values and file; the other is left empty in memory.
    PreferenceStore& operator=(PreferenceStore&& other) noexcept;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Opens or creates the store at `file`, creating its folders; a damaged file is moved aside for a fresh one.
    /// True when writes go to `file`; false when they stay in memory (over the file's values when it could
    /// only be read). Either way it is usable.
    bool open(const std::filesystem::path& file);
    /// Closes any file and starts empty in memory.
    void openInMemory();
    /// Retries any failed writes, then closes the file; the values stay readable in memory and later writes
    /// are kept in memory only.
    void close();
    /// True while writes go to a file.
    bool isPersistent() const { return file_.isOpen(); }
    /// True when the values came from a file this run cannot write; changes stay in memory.
    bool isReadOnly() const { return readOnly_; }
    /// True while a write that another process's lock kept out waits to be saved.
    bool isWaitingForLock() const { return locked_; }
    /// The file last passed to open(), also when that fell back to memory; empty after openInMemory().
    const std::filesystem::path& path() const { return path_; }

    /// The int stored at `key`, or `def` when there is none or the key holds another kind.
    int getInt(std::string_view key, int def = 0) const;
    /// The float stored at `key`, or `def` when there is none or the key holds another kind.
    float getFloat(std::string_view key, float def = 0.0f) const;
    /// The string stored at `key`, or `def` when there is none or the key holds another kind.
    std::string getString(std::string_view key, std::string_view def = "") const;
    /// True when `key` holds a value of any kind.
    bool hasKey(std::string_view key) const;

    /// Stores an int at `key`, replacing a value of any kind; committed when it returns.
    void setInt(std::string_view key, int value);
    /// Stores a float at `key`, replacing a value of any kind; committed when it returns.
    void setFloat(std::string_view key, float value);
    /// Stores a string at `key`, replacing a value of any kind; committed when it returns.
    void setString(std::string_view key, std::string_view value);
    /// Removes `key` if present; committed when it returns.
    void deleteKey(std::string_view key);
    /// Removes every key; committed when it returns.
    void deleteAll();
    /// Retries failed writes and folds the write-ahead log into the main file; writes are committed without it.
    void flush();
    /// Saves, without waiting, what another process's lock kept out of the file; nothing when nothing waits.
    void retryLocked();

    /// Start of each frame: retryLocked().
    void beginFrame() override { retryLocked(); }

private:
    void set(std::string_view key, PrefValue value);
    void save(std::string_view key);
    void saveUnsaved(std::string_view what, int lockWaitMs);
    bool isBehind() const { return unsavedAll_ || !unsaved_.empty(); }
    int writeWait() const;
    void noteWrite(std::string_view what, PrefsWriteResult result, const std::string& why);
    const PrefValue* find(std::string_view key) const;

    PrefsFile file_;
    PrefRows cache_;
    std::filesystem::path path_;
    // After a write that did not land, the keys whose rows in the file are behind the cache (all of them
    // after a deleteAll), until a write of them succeeds.
    PrefKeys unsaved_;
    bool unsavedAll_ = false;
    // Set while the file is behind because of another process's lock, which frames retry.
    bool locked_ = false;
    bool readOnly_ = false;
};

} // namespace platform
