#pragma once

// The workshop models' materials, a small library with stable names ("workshop/..."), made once and
// shared by every model instance. Families: glass (lightly transparent, with a separate highlight
// streak), polish and lipstick colours (saturated and shiny), gold (warm, bright highlight), pearly
// plastic (soft wide sheen and a strong rim), matte-glossy plastic in the candy pastels, gem colours
// (sharp sparkle on flat facets), and the dressing: wood, shelf, skin, steel, the figures' colours and
// the contact shadow.
//
// workshopMaterial(name) gives the shared material; registerWorkshopMaterials() adds them all to
// MaterialLibrary so scenes and "Materials/" lookups find them too. Scenes that tint one object ask
// its renderer for material() (a copy), never edit these.

#include "platform/render/Material.h"

#include <string_view>
#include <vector>

namespace slime::assets::workshop {

/// The names of the workshop materials.
namespace mat {
inline constexpr std::string_view kGlass = "workshop/glass";
inline constexpr std::string_view kGlassShine = "workshop/glass-shine";
inline constexpr std::string_view kShadow = "workshop/shadow";
inline constexpr std::string_view kGold = "workshop/gold";
inline constexpr std::string_view kSteel = "workshop/steel";
inline constexpr std::string_view kPearl = "workshop/pearl";
inline constexpr std::string_view kPearlPink = "workshop/pearl-pink";
inline constexpr std::string_view kPolishPink = "workshop/polish-pink";
inline constexpr std::string_view kPolishGold = "workshop/polish-gold";
inline constexpr std::string_view kPolishLilac = "workshop/polish-lilac";
inline constexpr std::string_view kPolishBlue = "workshop/polish-blue";
inline constexpr std::string_view kLipstickRed = "workshop/lipstick-red";
inline constexpr std::string_view kLipstickCoral = "workshop/lipstick-coral";
inline constexpr std::string_view kPink = "workshop/plastic-pink";
inline constexpr std::string_view kHotPink = "workshop/plastic-hot-pink";
inline constexpr std::string_view kLilac = "workshop/plastic-lilac";
inline constexpr std::string_view kMint = "workshop/plastic-mint";
inline constexpr std::string_view kSky = "workshop/plastic-sky";
inline constexpr std::string_view kButter = "workshop/plastic-butter";
inline constexpr std::string_view kPeach = "workshop/plastic-peach";
inline constexpr std::string_view kTeal = "workshop/plastic-teal";
inline constexpr std::string_view kWhite = "workshop/plastic-white";
inline constexpr std::string_view kGemPink = "workshop/gem-pink";
inline constexpr std::string_view kGemLilac = "workshop/gem-lilac";
inline constexpr std::string_view kGemSky = "workshop/gem-sky";
inline constexpr std::string_view kGemMint = "workshop/gem-mint";
inline constexpr std::string_view kWood = "workshop/wood";
inline constexpr std::string_view kCloth = "workshop/cloth";
inline constexpr std::string_view kSkin = "workshop/skin";
inline constexpr std::string_view kUnicornCoat = "workshop/unicorn-coat";
inline constexpr std::string_view kEye = "workshop/eye";
inline constexpr std::string_view kEyeShine = "workshop/eye-shine";
inline constexpr std::string_view kBlush = "workshop/blush";
inline constexpr std::string_view kBristle = "workshop/bristle";
} // namespace mat

/// The shared material of this name; an unknown name logs one line and gives the pink plastic, so a
/// misspelt name shows as a plain toy colour rather than failing.
platform::MaterialPtr workshopMaterial(std::string_view name);
/// Every workshop material's name, in the library's order.
std::vector<std::string_view> workshopMaterialNames();
/// Adds every workshop material to MaterialLibrary (again after MaterialLibrary::clear()).
void registerWorkshopMaterials();

} // namespace slime::assets::workshop
