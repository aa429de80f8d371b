/*
 * Loads a JSON text into one flat map from dotted names to values and answers typed reads from it.
 * loadText() screens the raw text with refuse(), parses it and flattens it into a local map, which
 * becomes the settings only when every step has succeeded. The getters and has() go through
 * find(), which also records the name asked for; unread() then compares the settings with that
 * record.
 */
#include "platform/core/BuildSettings.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace platform {
namespace {

using Settings = std::map<std::string, nlohmann::json, std::less<>>;

// Created on first use. std::less<> lets a string_view be looked up without building a
// std::string.
Settings& settings() {
    static Settings s;
    return s;
}

// Every name a reader has asked for since the last reset.
std::set<std::string, std::less<>>& asked() {
    static std::set<std::string, std::less<>> names;
    return names;
}

// Why a text cannot be a settings file, found before the JSON parser sees it: the parser takes a NUL
// byte for the end of the text and would accept whatever follows, and flattening (like copying or
// printing a value) recurses once per level of nesting, so a deep file would exhaust the stack.
std::string refuse(std::string_view text) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return "it holds a NUL byte at offset " + std::to_string(nul);
    }
    int depth = 0;
    // Brackets inside a string are text, not nesting, so the scan has to know when it is in one.
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and a brace after it is still not counted.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Objects and arrays count alike: 16 open levels pass, and the bracket that opens the
            // 17th is refused.
            if (++depth > BuildSettings::kMaxNesting) {
                return "it nests deeper than " + std::to_string(BuildSettings::kMaxNesting) + " levels";
            }
        } else if (c == '}' || c == ']') {
            // Surplus closing brackets can take the depth below zero; the parser rejects such a
            // text afterwards.
            --depth;
        }
    }
    return {};
}

// Nested objects become dotted names; a name reached twice (flat and nested) is an error, since which
// of the two the build meant cannot be told.
bool flatten(const nlohmann::json& object, const std::string& prefix, Settings& out, std::string& why) {
    // {"ads": {"delay": 3}} recurses with the prefix "ads" and stores "ads.delay" = 3. An empty
    // object adds no setting, and an array is stored whole as one value. On failure `out` keeps
    // the names gathered so far, so the caller has to discard it.
    for (const auto& [key, value] : object.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) {
            if (!flatten(value, name, out, why)) {
                return false;
            }
            continue;
        }
        if (!out.emplace(name, value).second) {
            why = "the setting \"" + name + "\" is given twice";
            return false;
        }
    }
    return true;
}

// Records the name even when it is not set, since a read counts whether or not the build provides
// a value. The pointer refers into the settings map and holds only until that entry is replaced or
// the map is cleared.
const nlohmann::json* find(std::string_view key) {
    if (asked().find(key) == asked().end()) {
        asked().emplace(key);
    }
    const auto it = settings().find(key);
    return it == settings().end() ? nullptr : &it->second;
}

void reportKind(std::string_view key, const nlohmann::json& value, std::string_view wanted) {
    Log::error("Build setting \"" + std::string(key) + "\" is " + value.dump() + ", not " + std::string(wanted) +
               "; using the default");
}

} // namespace

PLATFORM_STATIC_RESET(BuildSettings_values) {
    // Both go together: a record of reads left over from before the reset would hide unread
    // settings of the next file.
    settings().clear();
    asked().clear();
}

bool BuildSettings::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Drops the settings of an earlier load, so a failed one leaves defaults rather than stale
        // values. loadText() does the same before its first check.
        settings().clear();
        Log::error("Build settings file " + path + " cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadText(text.str(), path);
}

bool BuildSettings::loadText(std::string_view json, std::string_view source) {
    settings().clear();
    std::string why = refuse(json);
    if (!why.empty()) {
        Log::error("Build settings file " + std::string(source) + " is malformed: " + why);
        return false;
    }
    // The last argument turns exceptions off; a syntax error comes back as a discarded value
    // instead.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        why = "it is not valid JSON";
    } else if (!parsed.is_object()) {
        why = "it is not a JSON object";
    }
    Settings loaded;
    // flatten() runs only when nothing is wrong so far and fills `why` itself on a duplicate name,
    // so the error line below serves all three failures.
    if (why.empty() && flatten(parsed, "", loaded, why)) {
        settings() = std::move(loaded);
        return true;
    }
    Log::error("Build settings file " + std::string(source) + " is malformed: " + why);
    return false;
}

void BuildSettings::clear() {
    // The record of reads stays; only the static reset empties it.
    settings().clear();
}

bool BuildSettings::has(std::string_view key) {
    return find(key) != nullptr;
}

std::string BuildSettings::getString(std::string_view key, std::string_view def) {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return std::string(def);
    }
    if (!value->is_string()) {
        reportKind(key, *value, "a string");
        return std::string(def);
    }
    return value->get<std::string>();
}

int BuildSettings::getInt(std::string_view key, int def) {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return def;
    }
    // Unsigned values come first because is_number_integer() is true for them as well:
    // 18446744073709551615 read as int64 would turn into -1 and pass the range check. A value that
    // fits neither branch, such as 3000000000 or 2.5, falls through to the error line.
    if (value->is_number_unsigned()) {
        if (value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return value->get<int>();
        }
    } else if (value->is_number_integer()) {
        const auto n = value->get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
            return static_cast<int>(n);
        }
    }
    reportKind(key, *value, "a whole number");
    return def;
}

float BuildSettings::getFloat(std::string_view key, float def) {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return def;
    }
    // Whole numbers pass too, so 3 reads as 3.0; a number written as a string does not.
    if (!value->is_number()) {
        reportKind(key, *value, "a number");
        return def;
    }
    // JSON numbers go up to a double's range; past a float's they would read as infinity.
    const double number = value->get<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Log::error("Build setting \"" + std::string(key) + "\" is " + value->dump() +
                   ", beyond the range of a number the game reads; using the default");
        return def;
    }
    return static_cast<float>(number);
}

bool BuildSettings::getBool(std::string_view key, bool def) {
    const nlohmann::json* value = find(key);
    if (value == nullptr) {
        return def;
    }
    if (!value->is_boolean()) {
        reportKind(key, *value, "true or false");
        return def;
    }
    return value->get<bool>();
}

std::vector<std::string> BuildSettings::unread() {
    std::vector<std::string> names;
    for (const auto& [name, value] : settings()) {
        // Goes by name alone: a setting that was read as the wrong kind still counts as asked for.
        if (asked().find(name) == asked().end()) {
            names.push_back(name);
        }
    }
    return names;
}

size_t BuildSettings::reportUnread() {
    const std::vector<std::string> names = unread();
    for (const std::string& name : names) {
        Log::error("Build setting \"" + name + "\" is not known to any part of the game that ran; it was ignored");
    }
    return names.size();
}

void BuildSettings::set(std::string_view key, std::string_view value) {
    // Overwrites an existing value, where a duplicate in a file is an error. The key is stored as
    // given, so a dotted name matches what flatten() would have produced.
    settings().insert_or_assign(std::string(key), nlohmann::json(std::string(value)));
}
void BuildSettings::set(std::string_view key, int value) {
    settings().insert_or_assign(std::string(key), nlohmann::json(value));
}
void BuildSettings::set(std::string_view key, double value) {
    settings().insert_or_assign(std::string(key), nlohmann::json(value));
}
void BuildSettings::set(std::string_view key, bool value) {
    settings().insert_or_assign(std::string(key), nlohmann::json(value));
}

} // namespace platform
