#pragma once

// One stored preference value and the two things the store does with values besides keeping them:
// deciding whether a write changes anything, and spelling a value in an event line.

#include <string>
#include <variant>

namespace platform {

/// An int, a float or a string; the alternative held is the kind the value was stored as.
using PrefValue = std::variant<int, float, std::string>;

/// True when both hold the same kind and value; floats compare bit for bit, so -0 differs from 0 and a NaN matches
/// itself.
bool samePrefValue(const PrefValue& a, const PrefValue& b);

/// An int in decimal, a float in its shortest form that reads back to the same float, a string as it is.
std::string formatPrefValue(const PrefValue& value);

} // namespace platform
