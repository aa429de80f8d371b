#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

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
bool moveAside(const fs::path& file, const fs::path& aside, std::string& why) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = withSuffix(file, suffix);
        if (*suffix != '\0' && !present(from)) {
            continue;
        }
        std::error_code ec;
        fs::rename(from, withSuffix(aside, suffix), ec);
        if (ec) {
            why = from.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

const char* const kInMemory = "; keeping preferences in memory only";

} // namespace

PreferenceStore::~PreferenceStore() {
    Prefs::release(this);
    close();
}

PreferenceStore::PreferenceStore(PreferenceStore&& other) noexcept
    : file_(std::move(other.file_)), cache_(std::exchange(other.cache_, {})), path_(std::exchange(other.path_, {})),
      behind_(std::exchange(other.behind_, false)) {}

PreferenceStore& PreferenceStore::operator=(PreferenceStore&& other) noexcept {
    if (this != &other) {
        close();
        file_ = std::move(other.file_);
        cache_ = std::exchange(other.cache_, {});
        path_ = std::exchange(other.path_, {});
        behind_ = std::exchange(other.behind_, false);
    }
    return *this;
}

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
        if (ec) {
            Log::error("prefs: cannot create the folder " + file.parent_path().string() + " (" + ec.message() + ")" +
                       kInMemory);
            return false;
        }
    }
    std::string why;
    const PrefsOpenResult result = file_.open(file, cache_, why);
    if (result == PrefsOpenResult::Opened) {
        return true;
    }
    if (result == PrefsOpenResult::Failed || !present(file)) {
        Log::error("prefs: cannot open " + file.string() + " (" + why + ")" + kInMemory);
        return false;
    }
    const fs::path aside = asidePath(file);
    std::string moveWhy;
    if (!moveAside(file, aside, moveWhy)) {
        Log::error("prefs: " + file.string() + " is unusable (" + why + ") and cannot be moved to " + aside.string() +
                   " (" + moveWhy + ")" + kInMemory);
        return false;
    }
    Log::error("prefs: " + file.string() + " is unusable (" + why + "); moved it to " + aside.string() +
               " and started a fresh store");
    if (file_.open(file, cache_, why) == PrefsOpenResult::Opened) {
        return true;
    }
    Log::error("prefs: cannot create a fresh " + file.string() + " (" + why + ")" + kInMemory);
    return false;
}

void PreferenceStore::openInMemory() {
    close();
    cache_.clear();
    path_.clear();
}

void PreferenceStore::close() {
    if (file_.isOpen() && behind_) {
        saveAll("the unsaved values");
    }
    file_.close();
    behind_ = false;
}

const PrefValue* PreferenceStore::find(std::string_view key) const {
    const auto it = cache_.find(key);
    return it != cache_.end() ? &it->second : nullptr;
}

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

void PreferenceStore::set(std::string_view key, PrefValue value) {
    Log::event("pref " + std::string(key) + " " + formatPrefValue(value));
    const auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), std::move(value));
    } else if (samePrefValue(it->second, value) && !behind_) {
        return;
    } else {
        it->second = std::move(value);
    }
    save(key);
}

void PreferenceStore::deleteKey(std::string_view key) {
    Log::event("pref " + std::string(key) + " deleted");
    const auto it = cache_.find(key);
    if (it != cache_.end()) {
        cache_.erase(it);
    } else if (!behind_) {
        return;
    }
    save(key);
}

void PreferenceStore::deleteAll() {
    Log::event("pref * deleted");
    cache_.clear();
    if (file_.isOpen()) {
        saveAll("the deletion of every key");
    }
}

void PreferenceStore::flush() {
    if (!file_.isOpen()) {
        return;
    }
    if (behind_) {
        saveAll("the unsaved values");
        if (behind_) {
            return;
        }
    }
    std::string why;
    if (!file_.checkpoint(why)) {
        Log::error("prefs: could not checkpoint " + path_.string() + " (" + why + "); the values are safe in its log");
    }
}

void PreferenceStore::save(std::string_view key) {
    if (!file_.isOpen()) {
        return;
    }
    if (behind_) {
        saveAll(key);
        return;
    }
    std::string why;
    const PrefValue* value = find(key);
    if (!(value != nullptr ? file_.put(key, *value, why) : file_.erase(key, why))) {
        reportUnsaved(key, why);
    }
}

void PreferenceStore::saveAll(std::string_view what) {
    std::string why;
    if (file_.replaceAll(cache_, why)) {
        behind_ = false;
        return;
    }
    reportUnsaved(what, why);
}

void PreferenceStore::reportUnsaved(std::string_view what, const std::string& why) {
    behind_ = true;
    Log::error("prefs: could not save " + std::string(what) + " to " + path_.string() + " (" + why +
               "); kept in memory, saved again with the next write");
}

} // namespace platform
