#pragma once

// The desktop's file chooser for the gallery's picker: zenity's file selection, started without a
// shell (the arguments are the game's own texts) and waited for. What it prints is the chosen file.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::detail {

/// Runs `program` (found on PATH) as zenity's "--file-selection" with the title and a picture filter;
/// the file it prints, or nothing when it is cancelled, fails, prints nothing or more than a path can
/// be. A program that cannot start writes one error line.
std::optional<std::filesystem::path> runFilePicker(std::string_view title, const char* program = "zenity");

} // namespace platform::detail
