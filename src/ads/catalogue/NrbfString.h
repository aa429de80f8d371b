#pragma once

// The cross-promotion catalogue copy on disk holds one text in the .NET binary serialisation layout
// (MS-NRBF), as copies written by earlier versions of the game do. This is not a general reader of that
// layout: it accepts exactly three records and nothing else, which is all such a copy ever holds:
//
//   SerializationHeader  0x00, RootId int32, HeaderId int32 (-1), MajorVersion int32 (1), MinorVersion int32 (0)
//   BinaryObjectString   0x06, ObjectId int32 (= RootId, > 0), LengthPrefixedString
//   MessageEnd           0x0B
//
// Integers are little-endian. A LengthPrefixedString is its byte length in 7-bit groups, low group
// first, the high bit of each byte saying another follows (1 to 5 bytes, at most 2^31 - 1), then that
// many UTF-8 bytes. Every length is checked against the bytes that remain and against a cap before
// anything is copied; bytes after the end record make the copy unreadable. The writer writes the same
// three records (RootId and ObjectId 1), so a copy round-trips and earlier versions could read it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slime::catalogue {

/// Longest text a copy may hold (a catalogue is capped at this size when it is fetched).
inline constexpr std::size_t kMaxCopyTextBytes = 2u << 20;

/// The text of a copy, or nothing with `error` saying why (when given).
std::optional<std::string> readNrbfString(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
/// The three records holding `text`.
std::vector<std::uint8_t> writeNrbfString(std::string_view text);

/// Reads the copy at `path` (never more than a valid copy's size); nothing with `error` when it is
/// missing, unreadable or not a copy.
std::optional<std::string> loadNrbfStringFile(const std::filesystem::path& path, std::string* error = nullptr);
/// Writes the copy through a temporary file in the same folder renamed over `path`, so a run killed
/// mid-write leaves the old copy whole. Does not create the folder: false with `error` when it fails.
bool saveNrbfStringFile(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

} // namespace slime::catalogue
