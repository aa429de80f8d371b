#pragma once

// The stage the poke, magnet and racket scenes share: the camera looking down at the slime from the
// front, the key, fill and rim lights, a gradient wall with soft round glows, the wooden table, contact
// shadows, a lit prop material, the slime the static pair names and a hint card on the activity canvas.
// Each scene then adds its own slime, props and controls.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"

#include <string>

namespace slime::play_stage {

/// "Main Camera" (tag "MainCamera") at the activities' pose, clearing to a soft peach.
platform::GameObject& makeCamera(platform::Scene& scene);
/// "Key Light", "Fill Light", "Rim Light".
void addLights(platform::Scene& scene);
/// "backdrop" from `wallTop` to `wallBottom` with "wall glow N" spots, and the "table", under `root`.
void buildRoom(platform::Scene& scene, platform::Transform& root, platform::Color wallTop, platform::Color wallBottom);
/// A blurred plum disc `across` wide on the table at (x, z), under `parent`.
platform::GameObject& addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, float x, float z,
                                float across);
/// An object with a mesh filter and a renderer of `material`.
platform::GameObject& makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                                     platform::MeshPtr mesh, platform::MaterialPtr material);
/// A lit material for vertex-coloured plastic or wood props.
platform::MaterialPtr propMaterial(std::string name, float specular = 0.5f, float shininess = 36.0f);
/// test.scenematerial when set, else the finished slime of test.scenenumber (the player's own without one).
platform::MaterialPtr chosenSlime();
/// A rounded card under the back bar on the activity canvas telling the child what to do.
void addHint(platform::Transform& canvas, std::string name, std::string text);

} // namespace slime::play_stage
