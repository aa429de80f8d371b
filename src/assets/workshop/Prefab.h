#pragma once

// A prefab is the description of one workshop model: a root and its named parts, each with a mesh,
// materials and a local pose, in the order they are created. Model functions (BottleModels.h,
// BoxModels.h, ...) return one; instantiate() turns it into GameObjects in one call:
//
//     GameObject* bottle = workshop::instantiate(workshop::nailPolish(0), shelf);
//     bottle->transform().setLocalPosition({0.4f, 0.0f, -0.2f});
//     Transform* cap = bottle->transform().find("cap"); // lifts off on its own
//
// The root carries no mesh; every part is a child of the root or of an earlier part (a brush under
// its cap), so a lid or a cap is always an object of its own that moves apart from the body. Meshes
// and materials are shared between all instances; MeshFilter::mesh() and Renderer::material() make
// per-object copies where a scene needs to edit one.

#include "platform/core/GameObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"

#include <string>
#include <string_view>
#include <vector>

namespace slime::assets::workshop {

/// One named object of a model.
struct PrefabPart {
    std::string name;
    int parent = -1;                              ///< index of an earlier part; -1 for the root
    platform::MeshPtr mesh;                       ///< nullptr for a part that only groups others
    std::vector<platform::MaterialPtr> materials; ///< one per sub-mesh of `mesh`
    platform::Vector3 position{};                 ///< local to the parent
    platform::Vector3 rotation{};                 ///< local Euler angles in degrees
    platform::Vector3 scale{1.0f, 1.0f, 1.0f};
};

/// A whole model: the root's name and its parts.
struct Prefab {
    std::string name;
    std::vector<PrefabPart> parts;

    /// Appends a part and returns its index, for children to name as their parent.
    int add(PrefabPart part);
    /// The index of the first part of this name, or -1.
    int find(std::string_view partName) const;
    /// The model's box in root space, over every part's mesh bounds through its pose.
    platform::Bounds bounds() const;
    /// Triangles drawn by one instance.
    int triangleCount() const;
};

/// Creates the model's objects under `parent` (the active scene's root when nullptr): a root named
/// after the prefab and one child object per part with a MeshFilter and a MeshRenderer where the part
/// has a mesh. Returns the root.
platform::GameObject* instantiate(const Prefab& prefab, platform::Transform* parent = nullptr);

} // namespace slime::assets::workshop
