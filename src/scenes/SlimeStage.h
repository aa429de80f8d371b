#pragma once

// The stage the soft-slime activity scenes share, on the table scenes' steps (PlayTable.h): a main camera looking down
// at a warm wooden table in front of a pastel wall with soft round glows, key, fill and rim lights, blurred contact
// shadows, and a slime dome that a press dents only under the finger. Each scene adds its own props and controls.
//
// A slime made by makeDentableSlime() sits under a "NAME stand" scaled 1/kDeformerScale and is itself
// scaled kDeformerScale, so the deformer's push (which falls off over about one of the object's scaled
// units) dents a fingertip's part of a slime one unit across instead of moving it as a piece.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"

#include <string>

namespace slime::stage {

/// The slime's scale as its deformer sees it (the table scenes' own, see PlayTable.h).
inline constexpr float kDeformerScale = 10.0f;

/// An object with a mesh filter on `mesh` and a renderer drawing it with `material`.
platform::GameObject* makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                                     platform::MeshPtr mesh, platform::MaterialPtr material);
/// A lit material with a highlight of this strength and sharpness and a rim.
platform::MaterialPtr litMaterial(std::string name, platform::Color color, float specular, float shininess,
                                  float rim = 0.15f);
/// The main camera ("Main Camera", tag "MainCamera") at `position`, tipped down by `tilt` degrees.
platform::GameObject* makeMainCamera(platform::Scene& scene, platform::Vector3 position, float tilt, float fieldOfView);
/// "Key Light" from above-front left, a cool "Fill Light" from the right, a "Rim Light" from behind.
void addLights(platform::Scene& scene);
/// "backdrop" with its "wall glow N" spots, and the wooden "table", under `root`.
void buildRoom(platform::Scene& scene, platform::Transform& root);
/// The blurred dark disc and its see-through material that contact shadows are drawn with.
struct Shadows {
    platform::MeshPtr disc;
    platform::MaterialPtr material;
};
/// A fresh disc and material for one scene's shadows.
Shadows makeShadows();
/// A contact shadow on the table under something `across` wide, at (x, z).
void addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, const Shadows& shadows, float x,
               float z, float across);
/// A slime a press dents, named `name`, under a "`name` stand" (see above): mesh collider and MeshDeformer.
platform::GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, platform::Transform& parent,
                                        platform::MeshPtr mesh, platform::MaterialPtr material);
/// The slime the static pair names: test.scenematerial, else the finished slime of test.scenenumber,
/// else the player's own mint slime.
platform::MaterialPtr chosenSlime();

} // namespace slime::stage
