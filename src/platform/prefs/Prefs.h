#pragma once

// The facade the game reads and writes preferences through: one global store for the whole program.
// Until the program hands over its file store with Prefs::use(), and again after
// StaticReset::resetAll(), calls go to a process-wide in-memory store, so game code and tests can
// always call it. Prefs never owns a store it was handed: it never closes or deletes one.

#include <string>
#include <string_view>

namespace platform {

class PreferenceStore;

class Prefs {
public:
    /// The int at `key`, or `def` when there is none or the key holds another kind.
    static int getInt(std::string_view key, int def = 0);
    /// The float at `key`, or `def` when there is none or the key holds another kind.
    static float getFloat(std::string_view key, float def = 0.0f);
    /// The string at `key`, or `def` when there is none or the key holds another kind.
    static std::string getString(std::string_view key, std::string_view def = "");
    /// Stores an int, replacing a value of any kind; committed when it returns.
    static void setInt(std::string_view key, int value);
    /// Stores a float, replacing a value of any kind; committed when it returns.
    static void setFloat(std::string_view key, float value);
    /// Stores a string, replacing a value of any kind; committed when it returns.
    static void setString(std::string_view key, std::string_view value);
    /// True when `key` holds a value of any kind.
    static bool hasKey(std::string_view key);
    /// Removes `key` if present.
    static void deleteKey(std::string_view key);
    /// Removes every key of the current store.
    static void deleteAll();
    /// Flushes the current store; writes are committed without it.
    static void save();

    /// Sends every call to `store`, which the caller keeps alive; nullptr goes back to the in-memory store.
    static void use(PreferenceStore* store);
    /// The store calls go to now.
    static PreferenceStore& store();

private:
    friend class PreferenceStore;
    // A store being destroyed stops being used, so a forgotten hand-over cannot leave a dangling store.
    static void release(const PreferenceStore* store);
};

} // namespace platform
