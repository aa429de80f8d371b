#pragma once

// A first look at JSON text from outside (a settings file, a catalogue from a server) before the JSON
// parser sees it. The parser would take a NUL byte for the end of some inputs and accept whatever
// follows, and copying, printing or flattening a parsed value recurses once per level of nesting, so
// a deeply nested text could exhaust the stack. Both are refused here, in one pass that counts
// brackets outside strings.

#include <string>
#include <string_view>

namespace platform {

/// Why `text` must not be parsed (a NUL byte, or arrays and objects nested deeper than `maxNesting`
/// levels), in words for a log line; empty when it may.
std::string jsonTextRefusal(std::string_view text, int maxNesting);

} // namespace platform
