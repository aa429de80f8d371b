/*
 * Serves preferences from a cache in memory and writes each change through to a file when one is
 * open. Setters and deletes change cache_ first and then call save, which takes the value from
 * there. noteWrite turns the result of a write into state: unsaved_ and unsavedAll_ say what the
 * file still lacks, and locked_ says whether beginFrame should retry it. While anything is
 * unsaved, writes go through saveUnsaved, which sends the whole backlog together.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Appends to the file name itself, giving prefs.sqlite-wal; the path operator / would add a folder
// level instead.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Looks at a symbolic link itself, not its target, so a dangling link also counts as a name in
// use.
bool present(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// The first free number, so a store moved aside on an earlier run is never overwritten.
fs::path asidePath(const fs::path& file) {
    for (int n = 1;; ++n) {
        const fs::path candidate = withSuffix(file, ".corrupt-" + std::to_string(n));
        if (!present(candidate) && !present(withSuffix(candidate, "-wal")) && !present(withSuffix(candidate, "-shm"))) {
            return candidate;
        }
    }
}

// The -wal and -shm files go along: the log may hold the newest writes of that store and belongs with it.
// The set moves together or not at all, so a store is never parted from its log.
bool moveAside(const fs::path& file, const fs::path& aside, std::string& why) {
    std::vector<const char*> moved;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = withSuffix(file, suffix);
        // Only the log files may be absent; a missing main file goes on to the rename and is
        // reported as its error.
        if (*suffix != '\0' && !present(from)) {
            continue;
        }
        std::error_code ec;
        fs::rename(from, withSuffix(aside, suffix), ec);
        if (!ec) {
            moved.push_back(suffix);
            continue;
        }
        why = from.string() + ": " + ec.message();
        // If -wal fails after the main file has moved, the main file is renamed back here.
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            fs::rename(withSuffix(aside, *it), withSuffix(file, *it), ec);
            if (ec) {
                why += "; " + withSuffix(aside, *it).string() + " cannot be moved back (" + ec.message() + ")";
            }
        }
        return false;
    }
    return true;
}

const char* const kInMemory = "; keeping preferences in memory only";
// Closing is the last chance for a write a lock kept out, and it happens after the last frame.
constexpr int kCloseWaitMs = 2000;

} // namespace

// Prefs lets go before anything is closed, so it is not left using a store that is being
// destroyed.
PreferenceStore::~PreferenceStore() {
    Prefs::release(this);
    close();
}

// The exchanges matter for the flags: a plain move would copy a true locked_ or unsavedAll_ and
// leave the emptied store still claiming unsaved work.
PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept
    : file_(std::move(other.file_)), cache_(std::exchange(other.cache_, {})), path_(std::exchange(other.path_, {})),
      unsaved_(std::exchange(other.unsaved_, {})), unsavedAll_(std::exchange(other.unsavedAll_, false)),
      locked_(std::exchange(other.locked_, false)), readOnly_(std::exchange(other.readOnly_, false)) {}

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
    if (this != &other) {
        // Gives this store's own unsaved values their last attempt before its cache and path are
        // replaced.
        close();
        file_ = std::move(other.file_);
        cache_ = std::exchange(other.cache_, {});
        path_ = std::exchange(other.path_, {});
        unsaved_ = std::exchange(other.unsaved_, {});
        unsavedAll_ = std::exchange(other.unsavedAll_, false);
        locked_ = std::exchange(other.locked_, false);
        readOnly_ = std::exchange(other.readOnly_, false);
    }
    return *this;
}

// Starts from an empty in-memory store, so each early return leaves something usable. path_ is set
// after that reset, which clears it.
bool PreferenceStore::open(const std::filesystem::path& file) {
    openInMemory();
    path_ = file;
    if (file.empty()) {
        Log::error(std::string("prefs: no store file was given") + kInMemory);
        return false;
    }
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        // create_directories also returns false for a folder that already exists, so only the
        // error code tells of a failure.
        if (ec) {
            Log::error("prefs: cannot create the folder " + file.parent_path().string() + " (" + ec.message() + ")" +
                       kInMemory);
            return false;
        }
    }
    std::string why;
    PrefsOpenResult result = file_.open(file, cache_, why);
    const bool fresh = result == PrefsOpenResult::Damaged;
    if (fresh) {
        const fs::path aside = asidePath(file);
        std::string moveWhy;
        if (!moveAside(file, aside, moveWhy)) {
            Log::error("prefs: " + file.string() + " is unusable (" + why + ") and cannot be moved to " +
                       aside.string() + " (" + moveWhy + ")" + kInMemory);
            return false;
        }
        Log::error("prefs: " + file.string() + " is unusable (" + why + "); moved it to " + aside.string() +
                   " and started a fresh store");
        // Tried once more only: a second Damaged result ends below like Failed, without moving
        // another file aside.
        result = file_.open(file, cache_, why);
    }
    switch (result) {
    case PrefsOpenResult::Opened:
        return true;
    case PrefsOpenResult::ReadOnly:
        readOnly_ = true;
        Log::error("prefs: " + file.string() + " cannot be written (" + why +
                   "); its values are read, but changes made in this run will not be kept");
        return false;
    case PrefsOpenResult::Damaged:
    case PrefsOpenResult::Failed:
        break;
    }
    Log::error((fresh ? "prefs: cannot create a fresh " : "prefs: cannot open ") + file.string() + " (" + why + ")" +
               kInMemory);
    return false;
}

// close comes first because it may still have to save values from cache_ and name path_ in its
// messages.
void PreferenceStore::openInMemory() {
    close();
    cache_.clear();
    path_.clear();
    readOnly_ = false;
}

// Leaves cache_, path_ and readOnly_ as they are, so values can still be read. The unsaved list is
// dropped even if the last attempt fails.
void PreferenceStore::close() {
    if (file_.isOpen() && isBehind()) {
        saveUnsaved("the unsaved values", kCloseWaitMs);
        if (isBehind()) {
            Log::error("prefs: closing " + path_.string() + " without the values it could not save");
        }
    }
    file_.close();
    unsaved_.clear();
    unsavedAll_ = false;
    locked_ = false;
}

// The pointer leads into cache_, so use it before the cache changes.
const PrefValue* PreferenceStore::find(std::string_view key) const {
    const auto it = cache_.find(key);
    return it != cache_.end() ? &it->second : nullptr;
}

// Kinds are not converted: for a key holding the float 2, getInt with a default of 5 returns 5.
int PreferenceStore::getInt(std::string_view key, int def) const {
    const PrefValue* value = find(key);
    const int* i = value != nullptr ? std::get_if<int>(value) : nullptr;
    return i != nullptr ? *i : def;
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    const PrefValue* value = find(key);
    const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
    return f != nullptr ? *f : def;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    const PrefValue* value = find(key);
    const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return s != nullptr ? *s : std::string(def);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void PreferenceStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// The event is logged even when nothing changes. Repeating the cached value skips the write only
// while the file is up to date; otherwise the call also retries the backlog.
void PreferenceStore::set(std::string_view key, PrefValue value) {
    Log::event("pref " + std::string(key) + " " + formatPrefValue(value));
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), std::move(value));
    } else if (samePrefValue(it->second, value) && !isBehind()) {
        return;
    } else {
        it->second = std::move(value);
    }
    save(key);
}

// Deleting a key that is not cached still reaches save while the file is behind, because an
// earlier delete of it may not have landed.
void PreferenceStore::deleteKey(std::string_view key) {
    Log::event("pref " + std::string(key) + " deleted");
    const auto it = cache_.find(key);
    if (it != cache_.end()) {
        cache_.erase(it);
    } else if (!isBehind()) {
        return;
    }
    save(key);
}

// unsavedAll_ replaces the list of single keys. If this write fails and key a is set next,
// unsaved_ holds a while unsavedAll_ stays true, and both go out together.
void PreferenceStore::deleteAll() {
    Log::event("pref * deleted");
    cache_.clear();
    if (file_.isOpen()) {
        unsaved_.clear();
        unsavedAll_ = true;
        saveUnsaved("the deletion of every key", writeWait());
    }
}

void PreferenceStore::flush() {
    if (!file_.isOpen()) {
        return;
    }
    if (isBehind()) {
        saveUnsaved("the unsaved values", writeWait());
        // No checkpoint is made while values are still missing from the file.
        if (isBehind()) {
            return;
        }
    }
    std::string why;
    if (!file_.checkpoint(why)) {
        Log::error("prefs: could not checkpoint " + path_.string() + " (" + why + "); the values are safe in its log");
    }
}

// Only a lock is retried each frame. After any other failure locked_ is false, and the backlog
// waits for the next write, flush or close.
void PreferenceStore::retryLocked() {
    if (!file_.isOpen() || !locked_) {
        return;
    }
    saveUnsaved("the unsaved values", 0);
}

void PreferenceStore::save(std::string_view key) {
    if (!file_.isOpen()) {
        return;
    }
    // The key must join the backlog: noteWrite clears the whole list on Saved, so writing this key
    // alone would forget the others.
    if (isBehind()) {
        unsaved_.emplace(key);
        saveUnsaved(key, writeWait());
        return;
    }
    std::string why;
    const PrefValue* value = find(key);
    // A key no longer in the cache was deleted, which is how deleteKey shares this path with the
    // setters.
    const PrefsWriteResult result = value != nullptr ? file_.put(key, *value, why) : file_.erase(key, why);
    if (result != PrefsWriteResult::Saved) {
        unsaved_.emplace(key);
    }
    noteWrite(key, result, why);
}

void PreferenceStore::saveUnsaved(std::string_view what, int lockWaitMs) {
    // Only the keys the file missed are written, so what another program stored meanwhile stays.
    file_.setLockWait(lockWaitMs);
    std::string why;
    noteWrite(what, file_.writeRows(cache_, unsaved_, unsavedAll_, why), why);
    // Puts the usual wait back, so the single put and erase calls in save do not inherit 0 or the
    // longer wait of close.
    file_.setLockWait(PrefsFile::kWriteWaitMs);
}

int PreferenceStore::writeWait() const {
    // Only the first write of a locked spell waits: the lock is known to be there, and several writes in
    // one frame must not add up to a stall.
    return locked_ ? 0 : PrefsFile::kWriteWaitMs;
}

// Callers record unsaved keys before calling this, since only Saved clears them. Locked and Failed
// leave the list alone and differ in whether frames retry it.
void PreferenceStore::noteWrite(std::string_view what, PrefsWriteResult result, const std::string& why) {
    switch (result) {
    case PrefsWriteResult::Saved:
        if (locked_) {
            Log::info("prefs: " + path_.string() + " is free again; saved the values kept while it was locked");
        }
        unsaved_.clear();
        unsavedAll_ = false;
        locked_ = false;
        return;
    case PrefsWriteResult::Locked:
        // One line per locked spell: the retries of every frame stay quiet.
        if (!locked_) {
            Log::error("prefs: " + path_.string() + " is locked by another program (" + why + "); kept " +
                       std::string(what) + " in memory, saved as soon as the lock is gone");
        }
        locked_ = true;
        return;
    case PrefsWriteResult::Failed:
        locked_ = false;
        Log::error("prefs: could not save " + std::string(what) + " to " + path_.string() + " (" + why +
                   "); kept in memory, saved again with the next write");
        return;
    }
}

} // namespace platform
