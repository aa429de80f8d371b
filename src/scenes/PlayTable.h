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

#include <string>

namespace slime::table {

/// An object under `parent` with a MeshFilter holding `mesh` and a MeshRenderer holding `material`.
platform::GameObject* makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                                     platform::MeshPtr mesh, platform::MaterialPtr material);
/// A lit material of `color` with the given highlight strength, highlight tightness and rim light.
platform::MaterialPtr litMaterial(std::string name, platform::Color color, float specular, float shininess,
                                  float rim = 0.15f);
/// A directional light turned to `euler`.
void addLight(platform::Scene& scene, const char* name, platform::Vector3 euler, platform::Color color,
              float intensity);
/// A blurred dark disc on the table at (x, z) under something `across` wide.
void addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, const platform::MeshPtr& disc,
               const platform::MaterialPtr& material, float x, float z, float across);

/// The scale a dentable slime has as its deformer sees it.
inline constexpr float kDeformerScale = 10.0f;

/// A slime named `name` with a MeshCollider, under a "`name` stand" child of `parent`. The deformer
/// measures its push's fall-off in its object's scaled units, with a soft core of 1: on a slime 1 across
/// that reaches all of it. Scaled up by kDeformerScale under a stand scaled down by as much, the slime
/// keeps its size while a press dents only the part under the finger. Add the deformer to the result.
platform::GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, platform::Transform& parent,
                                        platform::MeshPtr mesh, platform::MaterialPtr material);

} // namespace slime::table
