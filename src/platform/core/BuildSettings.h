#pragma once

// Build settings: the values a build of the game is made with (an ad network's delays, a store's
// flavour, a debug switch), read from a JSON file given as `--config FILE` at start-up. The program
// loads the file once; game code then reads a setting by its dotted name ("ads.switchDelay") with the
// value to use when the build does not set it, so a run without a file plays with every default.
//
// The file is one JSON object. A key may be written flat ("ads.switchDelay": 3) or nested
// ({"ads": {"switchDelay": 3}}); both name the same setting. Objects and arrays nest at most
// kMaxNesting deep, and the text holds no NUL byte; anything else is a malformed file. A read that finds
// a value of another kind than asked for, or a number beyond a float's range, returns the default and
// writes one error line, as any content error does.
//
// Every read (has() included) records the name it asks for, so the names the game knows are exactly
// the ones its readers use, wherever they are. The program calls reportUnread() at the end of a run,
// when every reader has had its chance, and it writes one line for each setting of the file that
// nothing read: a misspelt name does not go unnoticed.
//
// The settings are process-wide and StaticReset::resetAll() empties them and the record of reads.
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class BuildSettings {
public:
    /// How deep objects and arrays may nest in a settings file; the top-level object is the first level.
    static constexpr int kMaxNesting = 16;

    /// Replaces every setting with the file's; on a missing or malformed file writes one error line, keeps
    /// no settings and returns false.
    static bool load(const std::string& path);
    /// Replaces every setting with those of this JSON text; false with one error line when it is not a
    /// JSON object of settings (`source` names it in the line).
    static bool loadText(std::string_view json, std::string_view source);
    /// Forgets every setting.
    static void clear();

    /// True when the build sets `key`, whatever its kind.
    static bool has(std::string_view key);
    /// The string at `key`; `def` when unset or (with an error line) not a string.
    static std::string getString(std::string_view key, std::string_view def = "");
    /// The whole number at `key`; `def` when unset or (with an error line) not a whole number that fits an int.
    static int getInt(std::string_view key, int def = 0);
    /// The number at `key`, whole or not; `def` when unset or (with an error line) not a number.
    static float getFloat(std::string_view key, float def = 0.0f);
    /// The true/false at `key`; `def` when unset or (with an error line) not a boolean.
    static bool getBool(std::string_view key, bool def = false);

    /// The settings of the file that no read has asked for since the last reset, in name order.
    static std::vector<std::string> unread();
    /// Writes one error line naming each unread() setting; returns how many it named.
    static size_t reportUnread();

    /// Sets one setting as if the file held it (tests).
    static void set(std::string_view key, std::string_view value);
    /// Sets one setting as if the file held it (tests); keeps a text literal a string.
    static void set(std::string_view key, const char* value) { set(key, std::string_view(value)); }
    /// Sets one setting as if the file held it (tests).
    static void set(std::string_view key, int value);
    /// Sets one setting as if the file held it (tests).
    static void set(std::string_view key, double value);
    /// Sets one setting as if the file held it (tests).
    static void set(std::string_view key, bool value);
};

} // namespace platform
