#pragma once

// The small steps the table-top activity scenes are built from: a named object drawing a mesh, a lit
// material with its highlight set, a directional light, a contact shadow on the table, and a slime a
// press dents only under the finger.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"

#include <span>
#include <string>

namespace slime::table {

/// An object under `parent` with a MeshFilter holding `mesh` and a MeshRenderer holding `material`.
platform::GameObject* makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                                     platform::MeshPtr mesh, platform::MaterialPtr material);
/// A lit material of `color` with the given highlight strength, highlight tightness and rim light.
platform::MaterialPtr litMaterial(std::string name, platform::Color color, float specular, float shininess,
                                  float rim = 0.15f);
/// The "Main Camera" (tagged "MainCamera") at `position`, tilted down by `tilt` degrees.
platform::GameObject* makeMainCamera(platform::Scene& scene, platform::Vector3 position, float tilt, float fieldOfView,
                                     platform::Color background);
/// The table scenes' lights: "Key Light" from above-front left, a cool "Fill Light" from the right and a
/// "Rim Light" from behind for a slime's edge.
void addTableLights(platform::Scene& scene);
/// A directional light turned to `euler`.
void addLight(platform::Scene& scene, const char* name, platform::Vector3 euler, platform::Color color,
              float intensity);
/// A blurred dark disc on the table at (x, z) under something `across` wide.
void addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, const platform::MeshPtr& disc,
               const platform::MaterialPtr& material, float x, float z, float across);

/// A soft round glow on the wall, as an out-of-focus light behind the table.
struct WallGlow {
    float x, y, size;
};

/// The room behind a table scene.
struct BackdropDef {
    platform::Color top, bottom;
    /// The wall's distance along z and its width.
    float z = 1.7f;
    float width = 14.0f;
    /// White, see-through glows just in front of the wall ("wall glow 1", ...), drawn with `disc`.
    std::span<const WallGlow> glows;
};

/// The gradient wall "backdrop" 3.6 tall around y = 1.2, and its glows.
void addBackdrop(platform::Scene& scene, platform::Transform& root, const BackdropDef& def,
                 const platform::MeshPtr& disc);
/// The light-wood "table" top `width` x `depth` at (0, 0, z), its planks about 0.48 wide and 2.8 long.
void addWoodTable(platform::Scene& scene, platform::Transform& root, float width, float depth, float z);

/// The scale a dentable slime has as its deformer sees it.
inline constexpr float kDeformerScale = 10.0f;

/// How hard a finger presses a table scene's slime: six times the deformer input's default, so a dent
/// reads at phone size.
inline constexpr float kPressForce = 60.0f;

/// Adds SquishHaptics to `slime` with its depths scaled to kPressForce: a still finger settles at about
/// 0.04 x the force, so the ticks run from 0.1 deep to their fastest at 2.0.
void addSquishHaptics(platform::GameObject& slime);

/// A slime named `name` with a MeshCollider, under a "`name` stand" child of `parent`. The deformer
/// measures its push's fall-off in its object's scaled units, with a soft core of 1: on a slime 1 across
/// that reaches all of it. Scaled up by kDeformerScale under a stand scaled down by as much, the slime
/// keeps its size while a press dents only the part under the finger. Add the deformer to the result.
platform::GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, platform::Transform& parent,
                                        platform::MeshPtr mesh, platform::MaterialPtr material);

} // namespace slime::table
