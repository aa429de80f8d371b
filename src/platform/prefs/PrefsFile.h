#pragma once

// The SQLite side of the preference store: one database file holding one table of typed rows. It is
// opened and checked as a whole (readable, sound, ours), read into memory once, and then written one
// row at a time, each write its own committed transaction through statements kept prepared for the
// life of the file. It has no opinion on what to do with a file that fails its checks; PreferenceStore
// decides that.

#include "platform/prefs/PrefValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Every preference by key, in key order; lookups take string_views.
using PrefRows = std::map<std::string, PrefValue, std::less<>>;

/// How PrefsFile::open() went.
enum class PrefsOpenResult {
    Opened,   ///< Open, checked and read.
    Unusable, ///< The file itself is at fault: it cannot be opened for writing, is damaged or is not one of ours.
    Failed,   ///< Something outside the file is: another process holds it, an I/O error, a full disk, no memory.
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

    /// Opens or creates `file` and reads every row into `rows`; otherwise says why in `why`, leaves `rows`
    /// alone and leaves the file and its -wal/-shm companions as they were found. Rows whose stored value
    /// does not fit their kind are skipped with an error line.
    PrefsOpenResult open(const std::filesystem::path& file, PrefRows& rows, std::string& why);
    /// Finalizes the statements and closes the database, which folds the write-ahead log back into it.
    void close();
    /// True between a successful open() and close().
    bool isOpen() const { return db_ != nullptr; }

    /// Stores one row, replacing any row of any kind with that key, and commits; false with `why` when nothing changed.
    bool put(std::string_view key, const PrefValue& value, std::string& why);
    /// Removes one row, if there is one, and commits; false with `why` when nothing changed.
    bool erase(std::string_view key, std::string& why);
    /// Makes the file hold exactly `rows`, in one committed transaction; false with `why` when nothing changed.
    bool replaceAll(const PrefRows& rows, std::string& why);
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

    bool step(sqlite3_stmt* statement, std::string& why);

    // Declared first so it is destroyed after the statements that belong to it.
    Db db_;
    Statement put_;
    Statement erase_;
    Statement eraseAll_;
};

} // namespace platform
