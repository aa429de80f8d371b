#include "platform/prefs/PrefsFile.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// "Slpr" in the header's application id marks a file as ours, so a stray database of another program
// that happens to sit at our path is moved aside rather than written into.
constexpr sqlite3_int64 kApplicationId = 0x536c7072;
constexpr sqlite3_int64 kSchemaVersion = 1;
// Pragmas take no bound parameters, so the id and version are literals here; a mismatch with the
// constants above would make every store fail its own check on reopen.
constexpr const char* kCreateSchema = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                                      " WITHOUT ROWID;"
                                      "PRAGMA application_id = 1399615602;"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";
// Opening runs before the first frame, so it may wait for another copy of the game to finish a write.
constexpr int kOpenWaitMs = 2000;

enum class PrefKind : int { Int = 1, Float = 2, String = 3 };

struct Query {
    sqlite3_stmt* statement = nullptr;
    ~Query() { sqlite3_finalize(statement); }
};

// The helpers below return SQLite's result code, so open() can tell a bad file from a bad moment.

int exec(sqlite3* db, const char* sql, std::string& why) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        why = message != nullptr ? message : sqlite3_errmsg(db);
    }
    sqlite3_free(message);
    return rc;
}

int prepare(sqlite3* db, const char* sql, sqlite3_stmt*& statement, std::string& why) {
    const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
    }
    return rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// Steps a query to its first row and hands that row to `read`.
template <typename Read>
int queryFirstRow(sqlite3* db, const char* sql, std::string& why, Read read) {
    Query q;
    int rc = prepare(db, sql, q.statement, why);
    if (rc != SQLITE_OK) {
        return rc;
    }
    rc = sqlite3_step(q.statement);
    if (rc != SQLITE_ROW) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    read(q.statement);
    return SQLITE_OK;
}

int queryText(sqlite3* db, const char* sql, std::string& out, std::string& why) {
    return queryFirstRow(db, sql, why, [&out](sqlite3_stmt* row) { out = columnText(row, 0); });
}

int queryInt(sqlite3* db, const char* sql, sqlite3_int64& out, std::string& why) {
    return queryFirstRow(db, sql, why, [&out](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
}

int quickCheck(sqlite3* db, std::string& why) {
    std::string first;
    const int rc = queryText(db, "PRAGMA quick_check", first, why);
    if (rc != SQLITE_OK || first == "ok") {
        return rc;
    }
    // The report lists every damaged page over many lines; the first problem is enough for one log line.
    std::string report = first.substr(0, 160);
    for (char& c : report) {
        c = c == '\n' ? ' ' : c;
    }
    why = "it fails its integrity check: " + report + (first.size() > report.size() ? " ..." : "");
    return SQLITE_CORRUPT;
}

// What a failed step says about the file. Only damage (SQLite finds the file broken or not ours) is a
// reason to replace it; a file that merely cannot be written now (permissions, a read-only folder, a
// full disk, another process's lock) is sound and is read as it is.
enum class Fault { Damage, CannotWrite, Other };

Fault faultOf(int rc) {
    switch (rc & 0xff) {
    case SQLITE_ERROR: // a missing table or column
    case SQLITE_CORRUPT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_NOTADB:
        return Fault::Damage;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Fault::CannotWrite;
    default:
        return Fault::Other;
    }
}

bool isLock(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

PrefsWriteResult writeResult(int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_DONE) {
        return PrefsWriteResult::Saved;
    }
    return isLock(rc) ? PrefsWriteResult::Locked : PrefsWriteResult::Failed;
}

// False for a row whose value does not fit its kind (written by hand or by a later version).
bool readValue(sqlite3_stmt* statement, PrefValue& value) {
    const int kindType = sqlite3_column_type(statement, 1);
    const int valueType = sqlite3_column_type(statement, 2);
    const sqlite3_int64 kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(statement, 1) : 0;
    if (kind == static_cast<int>(PrefKind::Int) && valueType == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
        if (v < INT_MIN || v > INT_MAX) {
            return false;
        }
        value = static_cast<int>(v);
        return true;
    }
    // SQLite stores a bound NaN as NULL, so NULL is how a NaN float comes back.
    if (kind == static_cast<int>(PrefKind::Float) && valueType == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (kind == static_cast<int>(PrefKind::Float) && valueType == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(statement, 2);
        if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
            return false;
        }
        value = static_cast<float>(v);
        return true;
    }
    if (kind == static_cast<int>(PrefKind::String) && valueType == SQLITE_TEXT) {
        value = columnText(statement, 2);
        return true;
    }
    return false;
}

int loadRows(sqlite3* db, const std::string& name, PrefRows& rows, std::vector<std::string>& skipped,
             std::string& why) {
    Query q;
    int rc = prepare(db, "SELECT key, kind, value FROM prefs", q.statement, why);
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(q.statement)) == SQLITE_ROW) {
        if (sqlite3_column_type(q.statement, 0) != SQLITE_TEXT) {
            skipped.push_back("prefs: skipping a row without a text key in " + name);
            continue;
        }
        std::string key = columnText(q.statement, 0);
        PrefValue value;
        if (!readValue(q.statement, value)) {
            skipped.push_back("prefs: skipping " + key + " in " + name + ": its stored value does not fit its kind");
            continue;
        }
        rows.insert_or_assign(std::move(key), std::move(value));
    }
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    return SQLITE_OK;
}

// Checks that the database is sound and one of ours; `empty` when it holds nothing yet (a new file).
// A sound database of some other program gives SQLITE_NOTADB, with the reason in `why`.
int checkStore(sqlite3* db, bool& empty, std::string& why) {
    int rc = quickCheck(db, why);
    if (rc != SQLITE_OK) {
        return rc;
    }
    sqlite3_int64 objects = 0;
    sqlite3_int64 applicationId = 0;
    sqlite3_int64 version = 0;
    if ((rc = queryInt(db, "SELECT count(*) FROM sqlite_master", objects, why)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA application_id", applicationId, why)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA user_version", version, why)) != SQLITE_OK) {
        return rc;
    }
    empty = objects == 0 && applicationId == 0 && version == 0;
    if (empty) {
        return SQLITE_OK;
    }
    if (applicationId != kApplicationId) {
        why = "it is some other database, not a preference store";
        return SQLITE_NOTADB;
    }
    if (version != kSchemaVersion) {
        why = "it has schema version " + std::to_string(version) + " where this game reads version " +
              std::to_string(kSchemaVersion);
        return SQLITE_NOTADB;
    }
    return SQLITE_OK;
}

int openDb(const char* name, int flags, sqlite3*& out, std::string& why) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name, &raw, flags, nullptr);
    out = raw;
    if (rc != SQLITE_OK) {
        why = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return rc;
    }
    // Until the file has passed every check, closing it must not fold a write-ahead log into it: a file we
    // reject is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kOpenWaitMs);
    return SQLITE_OK;
}

// Reads a store through a connection that cannot write, which is closed again when it returns.
int readStore(const char* name, int flags, const std::string& shownName, PrefRows& rows, std::string& why) {
    sqlite3* raw = nullptr;
    int rc = openDb(name, flags | SQLITE_OPEN_READONLY, raw, why);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    bool empty = false;
    if (rc == SQLITE_OK) {
        rc = checkStore(raw, empty, why);
    }
    PrefRows loaded;
    std::vector<std::string> skipped;
    if (rc == SQLITE_OK && !empty) {
        rc = loadRows(raw, shownName, loaded, skipped, why);
    }
    if (rc != SQLITE_OK) {
        return rc;
    }
    for (const std::string& line : skipped) {
        Log::error(line);
    }
    rows = std::move(loaded);
    return SQLITE_OK;
}

bool hasLog(const std::filesystem::path& file) {
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(wal, ec);
    return !ec && size > 0;
}

// A URI naming `file`: everything but unreserved characters and slashes is percent-encoded, and an
// absolute path gets an empty authority, so that a path starting "//" is not read as a host name.
std::string fileUri(const std::filesystem::path& file) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = file.is_absolute() ? "file://" : "file:";
    for (const char c : file.string()) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += c;
        } else {
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 0xf];
        }
    }
    return uri;
}

// A sound file that this run cannot write. A write-ahead store needs its -shm index even to be read, and
// in a read-only folder or on a full disk that index cannot be made; when the log holds nothing, every
// committed value is in the main file, and SQLite's immutable mode reads it without any index.
PrefsOpenResult openReadOnly(const std::filesystem::path& file, PrefRows& rows, std::string& why) {
    int rc = readStore(file.c_str(), 0, file.string(), rows, why);
    const int code = rc & 0xff;
    if ((code == SQLITE_READONLY || code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && !hasLog(file)) {
        rc = readStore((fileUri(file) + "?immutable=1").c_str(), SQLITE_OPEN_URI, file.string(), rows, why);
    }
    if (rc == SQLITE_OK) {
        return PrefsOpenResult::ReadOnly;
    }
    return faultOf(rc) == Fault::Damage ? PrefsOpenResult::Damaged : PrefsOpenResult::Failed;
}

bool bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    // A default string_view has no data pointer, and SQLite would bind a null pointer as NULL, not "".
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

bool bindRow(sqlite3_stmt* statement, std::string_view key, const PrefValue& value) {
    if (!bindText(statement, 1, key)) {
        return false;
    }
    if (const int* i = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, 2, static_cast<int>(PrefKind::Int)) == SQLITE_OK &&
               sqlite3_bind_int(statement, 3, *i) == SQLITE_OK;
    }
    if (const float* f = std::get_if<float>(&value)) {
        return sqlite3_bind_int(statement, 2, static_cast<int>(PrefKind::Float)) == SQLITE_OK &&
               sqlite3_bind_double(statement, 3, static_cast<double>(*f)) == SQLITE_OK;
    }
    return sqlite3_bind_int(statement, 2, static_cast<int>(PrefKind::String)) == SQLITE_OK &&
           bindText(statement, 3, std::get<std::string>(value));
}

} // namespace

void PrefsFile::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void PrefsFile::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

PrefsFile::~PrefsFile() {
    close();
}

PrefsFile::PrefsFile(PrefsFile&& other) noexcept
    : db_(std::move(other.db_)), put_(std::move(other.put_)), erase_(std::move(other.erase_)),
      eraseAll_(std::move(other.eraseAll_)) {}

PrefsFile& PrefsFile::operator=(PrefsFile&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::move(other.db_);
        put_ = std::move(other.put_);
        erase_ = std::move(other.erase_);
        eraseAll_ = std::move(other.eraseAll_);
    }
    return *this;
}

PrefsOpenResult PrefsFile::open(const std::filesystem::path& file, PrefRows& rows, std::string& why) {
    close();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        why = "it is a folder, not a file";
        return PrefsOpenResult::Damaged;
    }
    sqlite3* raw = nullptr;
    int rc = openDb(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, raw, why);
    Db db(raw);
    if (rc == SQLITE_OK && sqlite3_db_readonly(raw, "main") == 1) {
        why = "the file is read-only";
        rc = SQLITE_READONLY;
    }
    bool empty = false;
    if (rc == SQLITE_OK) {
        rc = checkStore(raw, empty, why);
    }
    // A lock that kept even reading out, past the open wait, keeps a read-only connection out as well.
    const bool lockedOut = rc != SQLITE_OK && isLock(rc);
    if (rc == SQLITE_OK && empty) {
        rc = exec(raw, kCreateSchema, why);
    }

    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    if (rc == SQLITE_OK) {
        rc = prepare(raw, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", put, why);
    }
    if (rc == SQLITE_OK) {
        rc = prepare(raw, "DELETE FROM prefs WHERE key = ?1", erase, why);
    }
    if (rc == SQLITE_OK) {
        rc = prepare(raw, "DELETE FROM prefs", eraseAll, why);
    }
    Statement putStatement(put);
    Statement eraseStatement(erase);
    Statement eraseAllStatement(eraseAll);
    if (rc == SQLITE_ERROR && put == nullptr) {
        why = "its prefs table is not ours (" + why + ")";
    }

    PrefRows loaded;
    std::vector<std::string> skipped;
    if (rc == SQLITE_OK) {
        rc = loadRows(raw, file.string(), loaded, skipped, why);
    }
    std::string mode;
    if (rc == SQLITE_OK) {
        rc = queryText(raw, "PRAGMA journal_mode = WAL", mode, why);
    }
    if (rc == SQLITE_OK) {
        rc = exec(raw, "PRAGMA synchronous = FULL", why);
    }
    if (rc != SQLITE_OK) {
        switch (faultOf(rc)) {
        case Fault::Damage:
            return PrefsOpenResult::Damaged;
        case Fault::Other:
            return PrefsOpenResult::Failed;
        case Fault::CannotWrite:
            if (lockedOut) {
                return PrefsOpenResult::Failed;
            }
            break;
        }
        putStatement.reset();
        eraseStatement.reset();
        eraseAllStatement.reset();
        db.reset();
        std::string readWhy;
        const PrefsOpenResult read = openReadOnly(file, rows, readWhy);
        if (read != PrefsOpenResult::ReadOnly) {
            why = readWhy;
        }
        return read;
    }
    if (mode != "wal") {
        Log::info("prefs: " + file.string() + " cannot use a write-ahead log and stays in " + mode + " journal mode");
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(raw, kWriteWaitMs);

    for (const std::string& line : skipped) {
        Log::error(line);
    }
    db_ = std::move(db);
    put_ = std::move(putStatement);
    erase_ = std::move(eraseStatement);
    eraseAll_ = std::move(eraseAllStatement);
    rows = std::move(loaded);
    return PrefsOpenResult::Opened;
}

void PrefsFile::close() {
    put_.reset();
    erase_.reset();
    eraseAll_.reset();
    db_.reset();
}

void PrefsFile::setLockWait(int milliseconds) {
    assert(isOpen());
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

PrefsWriteResult PrefsFile::step(sqlite3_stmt* statement, std::string& why) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_.get());
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return writeResult(rc);
}

PrefsWriteResult PrefsFile::put(std::string_view key, const PrefValue& value, std::string& why) {
    assert(isOpen());
    if (!bindRow(put_.get(), key, value)) {
        why = "cannot bind the value (" + std::string(sqlite3_errmsg(db_.get())) + ")";
        sqlite3_clear_bindings(put_.get());
        return PrefsWriteResult::Failed;
    }
    return step(put_.get(), why);
}

PrefsWriteResult PrefsFile::erase(std::string_view key, std::string& why) {
    assert(isOpen());
    if (!bindText(erase_.get(), 1, key)) {
        why = "cannot bind the key (" + std::string(sqlite3_errmsg(db_.get())) + ")";
        sqlite3_clear_bindings(erase_.get());
        return PrefsWriteResult::Failed;
    }
    return step(erase_.get(), why);
}

PrefsWriteResult PrefsFile::writeRows(const PrefRows& rows, const PrefKeys& keys, bool everything, std::string& why) {
    assert(isOpen());
    // Taking the write lock first is where another connection makes us wait, and nothing is written yet.
    PrefsWriteResult result = writeResult(exec(db_.get(), "BEGIN IMMEDIATE", why));
    if (result != PrefsWriteResult::Saved) {
        return result;
    }
    if (everything) {
        result = step(eraseAll_.get(), why);
        for (auto it = rows.begin(); result == PrefsWriteResult::Saved && it != rows.end(); ++it) {
            result = put(it->first, it->second, why);
        }
    } else {
        for (auto key = keys.begin(); result == PrefsWriteResult::Saved && key != keys.end(); ++key) {
            const auto row = rows.find(*key);
            result = row != rows.end() ? put(*key, row->second, why) : erase(*key, why);
        }
    }
    if (result == PrefsWriteResult::Saved) {
        result = writeResult(exec(db_.get(), "COMMIT", why));
    }
    // A failed COMMIT may already have rolled back on its own; rolling back twice only reports an error.
    if (result != PrefsWriteResult::Saved && sqlite3_get_autocommit(db_.get()) == 0) {
        std::string ignored;
        exec(db_.get(), "ROLLBACK", ignored);
    }
    return result;
}

bool PrefsFile::checkpoint(std::string& why) {
    assert(isOpen());
    if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    why = sqlite3_errmsg(db_.get());
    return false;
}

} // namespace platform
