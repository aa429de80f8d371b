#pragma once

// The SQLite side of the preference store: one database file holding one table of typed rows. It is
// opened and checked as a whole (readable, sound, ours), read into memory once, and then written one
// row at a time, each write its own committed transaction through statements kept prepared for the
// life of the file. A sound file this run cannot write (read-only, in a read-only folder, on a full
// disk, held by another process) is still read, through a read-only connection that is closed again.
// Writes wait only briefly for another process's lock and then report Locked, so the caller can try
// again later. It has no opinion on what to do with a file that fails its checks; PreferenceStore
// decides that.

#include "platform/prefs/PrefValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Every preference by key, in key order; lookups take string_views.
using PrefRows = std::map<std::string, PrefValue, std::less<>>;
/// Keys, in order; lookups take string_views.
using PrefKeys = std::set<std::string, std::less<>>;

/// How PrefsFile::open() went.
enum class PrefsOpenResult {
    Opened,   ///< Open for writing, checked and read.
    ReadOnly, ///< Sound and read into the rows, but this run cannot write it; the file is closed again.
    Damaged,  ///< SQLite reports it damaged, it is a folder, or it is not one of our stores.
    Failed,   ///< Nothing could be read: no file, another process holds it exclusively, an I/O error, no memory.
};

/// How one write went.
enum class PrefsWriteResult {
    Saved,  ///< Committed.
    Locked, ///< Another connection held the lock past the wait; nothing changed, trying again later can succeed.
    Failed, ///< Nothing changed: a full disk, an I/O error, a value SQLite cannot take.
};

class PrefsFile {
public:
    /// A closed file.
    PrefsFile() = default;
    /// Closes the file as close() does.
    ~PrefsFile();
    /// Takes over the other's open file; the other is left closed.
    PrefsFile(PrefsFile&& other) noexcept;
    /// Closes this file, then takes over the other's; the other is left closed.
    PrefsFile& operator=(PrefsFile&& other) noexcept;
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    /// How long writes wait for another connection's lock after open(): short, since they run on the game thread.
    static constexpr int kWriteWaitMs = 20;

    /// Opens or creates `file` and reads every row into `rows`. Opened: open for writing. ReadOnly: `rows`
    /// are read, the file is closed and `why` says why it cannot be written. Otherwise `why` says what is
    /// wrong and `rows` are left alone. In every case but Opened the content of the file and of its -wal is
    /// left as it was found (the -shm is only SQLite's index of the log, which readers update). Rows whose
    /// stored value does not fit their kind are skipped with an error line.
    PrefsOpenResult open(const std::filesystem::path& file, PrefRows& rows, std::string& why);
    /// Finalizes the statements and closes the database, which folds the write-ahead log back into it.
    void close();
    /// True between a successful open() and close().
    bool isOpen() const { return db_ != nullptr; }

    /// Sets how long later writes (and checkpoints) wait for another connection's lock; 0 does not wait.
    void setLockWait(int milliseconds);
    /// Stores one row, replacing any row of any kind with that key, and commits; `why` says why when not Saved.
    PrefsWriteResult put(std::string_view key, const PrefValue& value, std::string& why);
    /// Removes one row, if there is one, and commits; `why` says why when not Saved.
    PrefsWriteResult erase(std::string_view key, std::string& why);
    /// In one committed transaction, makes the rows of `keys` match `rows` (a key that `rows` lacks is removed);
    /// with `everything`, makes the file hold exactly `rows` instead. `why` says why when not Saved.
    PrefsWriteResult writeRows(const PrefRows& rows, const PrefKeys& keys, bool everything, std::string& why);
    /// Copies the write-ahead log into the database file and empties the log; committed data is safe without it.
    bool checkpoint(std::string& why);

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    PrefsWriteResult step(sqlite3_stmt* statement, std::string& why);

    // Declared first so it is destroyed after the statements that belong to it.
    Db db_;
    Statement put_;
    Statement erase_;
    Statement eraseAll_;
};

} // namespace platform
