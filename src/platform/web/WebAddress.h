#pragma once

// Web addresses as the runtime accepts them. Addresses come from configuration and from catalogue text
// fetched over the network, so nothing is taken on trust: only absolute http and https addresses with a
// host, of bounded length, without white space or control characters, may be requested or handed to a
// picture request. Pure functions, no state.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Longest address accepted; longer ones are refused as malformed.
inline constexpr std::size_t kMaxWebAddressLength = 2048;

/// The scheme of an address ("http", "https", "ftp" ...) in lower case; empty when it has none.
std::string webScheme(std::string_view address);
/// True for an absolute http:// or https:// address with a non-empty host, at most kMaxWebAddressLength
/// bytes, and no white space, control character or backslash anywhere.
bool isWebAddress(std::string_view address);
/// Why a redirect from `from` to `to`, after `followed` redirects already, must not be followed (more
/// than `most` redirects, a target that is not an http(s) address, https down to http); empty when it may.
std::string redirectRefusal(std::string_view from, std::string_view to, int followed, int most);
/// The address as log lines show it: without its query and fragment (they may carry tokens) and cut
/// after 200 bytes; the log escapes it like any other text.
std::string webAddressForLog(std::string_view address);

} // namespace platform
