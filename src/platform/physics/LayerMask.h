#pragma once

// Layer masks: bit n stands for layer n (0..31), as GameObject::layer() numbers them. The built-in
// layers keep the names of the engine we model (0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"); ray casts skip layer 2 unless a mask names it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerMask {
public:
    /// Every layer.
    static constexpr int kAllLayers = ~0;
    /// Every layer but 2 ("Ignore Raycast"): what ray casts and the pointer pick use unless given a mask.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    /// The mask with only this layer's bit; 0 for a layer outside 0..31.
    static constexpr int ofLayer(int layer) { return layer >= 0 && layer < 32 ? int(1u << layer) : 0; }
    /// True when the mask includes the layer.
    static constexpr bool contains(int mask, int layer) { return (mask & ofLayer(layer)) != 0; }
    /// The mask of the named layers; an unknown name logs one line and adds nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    /// The layer with this name, or -1.
    static int nameToLayer(std::string_view name);
    /// The name of a built-in layer, or empty.
    static std::string layerToName(int layer);
};

} // namespace platform
