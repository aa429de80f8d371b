#pragma once

// The toys hidden in the toy slime (scene 13), registered as templates in the PrefabLibrary so the toy
// controller makes copies by name at run time. Each toy is a root object tagged "Toy" on layer 0 with a
// sphere collider a little larger than the toy (easy to catch with a finger), holding a workshop model
// (a gem, a star, a rounded cube, a small unicorn, mermaid tail or butterfly) scaled to kToySize across
// and centred on the root, without its table shadow. The model is turned by `modelTurn` inside its root,
// so a scene can choose which side of it faces the camera when the root takes a given pose. Names: kToyNames.

#include "platform/math/Quaternion.h"

#include <array>
#include <string_view>

namespace slime::assets {

/// The largest side of every toy, in world units.
inline constexpr float kToySize = 0.6f;

/// The registered toy templates.
inline constexpr std::array<std::string_view, 9> kToyNames = {"ToyUnicorn", "ToyMermaid",  "ToyButterfly",
                                                              "ToyHeart",   "ToyGem",      "ToyStar",
                                                              "ToyCube",    "ToyHeartSky", "ToyGemMint"};

/// Adds (or replaces) the toy templates in the PrefabLibrary.
void registerToyPrefabs(platform::Quaternion modelTurn = platform::Quaternion::identity());

} // namespace slime::assets
