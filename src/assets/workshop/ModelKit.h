#pragma once

// What the model families share: the mesh cache (each shape is made once per process and shared by
// every instance), part helpers and the contact shadow. Used only by src/assets/workshop/.

#include "assets/workshop/Prefab.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace slime::assets::workshop::detail {

/// A model variant folded into 0..count-1, so any number picks one of the variants.
int variantIndex(int variant, int count);
/// The mesh made by `make` the first time `key` is asked for; the same mesh every later time.
platform::MeshPtr sharedMesh(std::string_view key, const std::function<platform::MeshPtr()>& make);
/// The shared round meshes of the figures: a sphere 1 across (smooth) and one of fewer facets for small parts.
platform::MeshPtr sphere();
platform::MeshPtr smallSphere();
/// The shared capsule, 1 across and 2 tall.
platform::MeshPtr capsule();

/// A part with one material per name, placed under `parent` (-1: the root).
PrefabPart part(std::string name, platform::MeshPtr mesh, std::initializer_list<std::string_view> materials,
                platform::Vector3 position = {}, platform::Vector3 rotation = {},
                platform::Vector3 scale = {1.0f, 1.0f, 1.0f}, int parent = -1);
/// Adds the soft contact shadow under a model standing on y 0: a disc of `width` x `depth` at the
/// root, a hair above the table so it never flickers with it.
void addShadow(Prefab& prefab, float width, float depth, platform::Vector3 centre = {});

/// Where the pieces of a box lie: cell centres of a square grid of `spacing` inside the shape that
/// `inside` accepts (x, z), filled row by row and then layer upon layer (each `layerHeight` higher,
/// shifted half a cell), until `count` places are found.
std::vector<platform::Vector3> piecePlaces(int count, float spacing, float layerHeight, float y, float extent,
                                           const std::function<bool(float, float)>& inside);

} // namespace slime::assets::workshop::detail
