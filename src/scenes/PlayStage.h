#pragma once

// What the poke, magnet and racket scenes share on top of the table scenes' steps (PlayTable.h): their
// camera pose, lights and room (a pastel wall of each scene's own colours with soft glows, the wooden
// table), contact shadows, a lit material for vertex-coloured props, the slime the static pair names,
// and a hint card on the activity canvas. Each scene then adds its own slime, props and controls.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

#include <string>

namespace slime::play_stage {

/// "Main Camera" (tag "MainCamera") at the three scenes' pose, and the table scenes' three lights.
void addCameraAndLights(platform::Scene& scene);
/// The play world's root "activity" (which home hides) holding the "backdrop" from `wallTop` to
/// `wallBottom` with "wall glow N" spots, the "table" and the "slime shadow" under the slime's place.
platform::GameObject& buildWorld(platform::Scene& scene, platform::Color wallTop, platform::Color wallBottom);
/// The slime the poke and racket scenes squash: "slime" at the origin of `root`, tagged "slyme", with a
/// box collider around the dome on itself, and its child "slime body", so an animator on "slime" can
/// squash the body without squashing its other children. The body draws the dome in `material`; a
/// dentable one holds it as "slime dome" (with a MeshDeformer, scaled for dents under the finger as the
/// slime player's, under "slime stand").
platform::GameObject& makeSquashableSlime(platform::Scene& scene, platform::Transform& root,
                                          platform::MaterialPtr material, bool dentable = false);
/// A blurred plum disc `across` wide on the table at (x, z), under `parent`.
platform::GameObject& addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, float x, float z,
                                float across);
/// A lit white material for vertex-coloured plastic or wood props.
platform::MaterialPtr propMaterial(std::string name, float specular = 0.5f, float shininess = 36.0f);
/// test.scenematerial when set, else the finished slime of test.scenenumber (the player's own without one).
platform::MaterialPtr chosenSlime();
/// A rounded card under the back bar on the activity canvas telling the child what to do.
void addHint(platform::Transform& canvas, std::string name, std::string text);

} // namespace slime::play_stage
