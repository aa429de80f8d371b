#pragma once

// The game's slime materials, by name: the finished slimes the menu and the workshops hand to the
// activities (test.scenematerial), the plain workshop slime, the activities' own slimes and the four
// loose-piece materials, one per slime number. All use the wet slime shader (ShaderKind::Slime,
// properties in platform/render/SlimeSurface.h) and are registered in MaterialLibrary under the names
// below, so a scene can find one by name ("Materials/slime unicorn" works too) and compare by identity.
//
// registerSlimeMaterials() adds the ones the library does not hold yet and keeps those it does, so
// calling it again (every scene builder may) never swaps a material that a renderer or the static pair
// already holds. slimeMaterial() registers on first use.
//
//     renderer->setSharedMaterial(assets::slimeMaterial(assets::kUnicornSlime));
//     input->fracturematerials = assets::fractureMaterials();

#include "platform/render/Material.h"

#include <string_view>
#include <vector>

namespace slime::assets {

/// Finished slimes: pink-lilac with gold glitter, pastel rainbow bands, butterfly yellow-green.
inline constexpr std::string_view kUnicornSlime = "slime unicorn";
inline constexpr std::string_view kRainbowSlime = "slime rainbow";
inline constexpr std::string_view kButterflySlime = "slime butterfly";
/// The plain milky slime a workshop starts from.
inline constexpr std::string_view kWorkshopSlime = "slime workshop";
/// Activity slimes: the player's default mint, a clear glassy one, a crunchy one with foam beads, and a
/// starry galaxy one.
inline constexpr std::string_view kPlayerSlime = "slime player";
inline constexpr std::string_view kClearSlime = "slime clear";
inline constexpr std::string_view kCrunchSlime = "slime crunch";
inline constexpr std::string_view kGalaxySlime = "slime galaxy";
/// The loose pieces' materials for slime numbers 1 to 4: "slime fracture 1" ... "slime fracture 4".
inline constexpr std::string_view kFracturePrefix = "slime fracture ";

/// Registers every slime material the library does not hold yet.
void registerSlimeMaterials();
/// The slime material of this name (registering them first if needed); nullptr with one log line when
/// no slime material has that name.
platform::MaterialPtr slimeMaterial(std::string_view name);
/// The finished slime of a slime number: 1 unicorn, 2 rainbow, 4 butterfly; any other number gives the
/// player's default slime.
platform::MaterialPtr finishedSlime(int scenenumber);
/// The four loose-piece materials, for slime numbers 1, 2, 3 and 4 in that order.
std::vector<platform::MaterialPtr> fractureMaterials();

} // namespace slime::assets
