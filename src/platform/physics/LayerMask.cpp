/*
 * Converts between layer names and numbers by position in one fixed table, and folds names into a
 * bit mask.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Log.h"

#include <array>

namespace platform {
namespace {

// An entry's index is its layer number, so entries must keep their places: "Water" is 4 and "UI"
// is 5.
constexpr std::array<std::string_view, 6> kBuiltInNames = {"Default", "TransparentFX", "Ignore Raycast",
                                                           "",        "Water",         "UI"};

} // namespace

int LayerMask::getMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = nameToLayer(name);
        if (layer < 0) {
            Log::error("LayerMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // "Water" and "UI" give 16 | 32 = 48; naming a layer twice changes nothing.
        mask |= ofLayer(layer);
    }
    return mask;
}

int LayerMask::nameToLayer(std::string_view name) {
    for (size_t i = 0; i < kBuiltInNames.size(); ++i) {
        // An empty name is refused whatever the table holds, so it ends as -1.
        if (!name.empty() && kBuiltInNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kBuiltInNames.size())) {
        return {};
    }
    return std::string(kBuiltInNames[static_cast<size_t>(layer)]);
}

} // namespace platform
