#pragma once

// The shape of an app's package id ("com.studio.game_2"): letters, digits, underscores and dots, in
// dot-separated parts none of which is empty, 1 to 255 characters in all. Ids come from catalogue text
// and build settings, and end up in store addresses and package queries, so every service that takes
// one checks it here first. Pure function.

#include <cstddef>
#include <string_view>

namespace platform {

/// Longest package id accepted.
inline constexpr std::size_t kMaxPackageIdLength = 255;

/// True when `id` has the shape of a package id.
bool isPackageId(std::string_view id);

} // namespace platform
