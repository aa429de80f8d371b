#pragma once

// The reader of the cross-promotion catalogues: texts in the XML property-list layout, read the way the
// game has always read them. It is not an XML parser: the text is cut at every "<key>", "<string>" and
// "<integer>", each piece that closes a key gives a key, each piece that closes a string or integer
// gives a value, and the n-th key is paired with the n-th value. So
//
//     <dict><key>NumberOfGames</key><integer>2</integer><key>Game0</key><string>com.a.b</string></dict>
//
// reads as {NumberOfGames: "2", Game0: "com.a.b"}. A piece that also holds "</dict>" keeps only the
// text before its first "</" (the last value of a dictionary); values of any other element kind (true,
// false, real, date, data) are not seen, so the pairing shifts and the read fails when the values run
// out. Entities are not decoded; every value is text.
//
// Catalogue text comes from the network: the reader takes any bytes, walks them once from the start
// and never recurses, so it cannot crash, loop or run deep on what a server sends. Pure, no log lines;
// the caller writes its own.

#include <map>
#include <string>
#include <string_view>

namespace slime::catalogue {

struct PlistRead {
    /// False when a key occurs twice or there are fewer values than keys.
    bool ok = false;
    /// Why it failed, for the caller's log line; empty on success.
    std::string error;
    /// Key to value text, every key of the catalogue once.
    std::map<std::string, std::string> values;
};

/// Reads a catalogue text into its keys and values.
PlistRead readPlistCatalogue(std::string_view text);

} // namespace slime::catalogue
