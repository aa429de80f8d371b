#pragma once

// Package ids from catalogue text, before they become store addresses. A catalogue is untrusted text;
// an id goes into a "market://details?id=" address that the device opens, so only ids that look like
// package ids are let through: letters, digits, underscores and dots, in dot-separated parts none of
// which is empty, 1 to 255 characters in all. Pure functions.

#include "platform/device/PackageId.h"

#include <optional>
#include <string>
#include <string_view>

namespace slime::catalogue {

/// Longest package id accepted.
inline constexpr std::size_t kMaxPackageIdLength = platform::kMaxPackageIdLength;

/// True when `id` looks like a package id ("com.studio.game_2").
bool isPackageId(std::string_view id);
/// "market://details?id=" followed by the id, or nothing when the id does not look like a package id.
std::optional<std::string> storeAddress(std::string_view id);

} // namespace slime::catalogue
