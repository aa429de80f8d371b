#pragma once

// The steps the unicorn workshop's layout is made of (UnicornWorkshopLayout.h tells the plan): an
// empty object placed in world space, an item with its model turned for its forward pose, regrouping
// a model's parts under a closure or lid, a tagged box collider over a whole model, pieces made
// pickable, and the look of a finished model. Used only by the layout's files.

#include "assets/workshop/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slime::layout_detail {

/// An empty object under `parent` at world position `position` and world rotation `rotation`.
platform::GameObject* placeAt(platform::Scene& scene, std::string name, platform::Transform* parent,
                              platform::Vector3 position,
                              platform::Quaternion rotation = platform::Quaternion::identity());

/// How an item stands at rest and where its numbers take it.
struct ItemDef {
    std::string name;
    /// World position of the item at rest, and the model's world rotation there.
    platform::Vector3 restPosition;
    platform::Quaternion restLook = platform::Quaternion::identity();
    /// The item's local scale (the scale its selection tweens to, or its only one).
    platform::Vector3 itemScale{1, 1, 1};
    /// The world rotation the selection tweens the item to, if any.
    std::optional<platform::Vector3> targetEuler;
    /// The model's world rotation wanted at that forward rotation.
    platform::Quaternion forwardLook = platform::Quaternion::identity();
    /// The model's size in the world.
    float modelScale = 1.0f;
};

/// An item and its model.
struct Item {
    platform::GameObject* item = nullptr;
    platform::GameObject* model = nullptr;
    /// The model's box in model space (over all its parts), from its prefab.
    platform::Bounds bounds;
};

/// Creates the item under `parent` at its rest pose and the prefab's model under it ("NAME model"),
/// turned so that it shows `forwardLook` at the item's forward rotation and `restLook` at rest.
Item makeItem(const ItemDef& def, const assets::workshop::Prefab& prefab, platform::Transform& parent);

/// Finds the direct part `name` of `model` (one error line and nullptr when absent).
platform::GameObject* partOf(platform::GameObject& model, std::string_view name);
/// A new group `name` under `model` at `localPosition` holding the named direct parts (their world
/// poses kept).
platform::GameObject* regroup(platform::Scene& scene, platform::GameObject& model, std::string name,
                              std::initializer_list<std::string_view> parts,
                              platform::Vector3 localPosition = platform::Vector3{});
/// A new group `name` under `model` holding every direct part except those named.
platform::GameObject* regroupAllBut(platform::Scene& scene, platform::GameObject& model, std::string name,
                                    std::initializer_list<std::string_view> keep);

/// Gives `holder` the tag and a BoxCollider around `bounds` (in `model`'s space), wherever the holder
/// sits against the model.
void addTaggedCollider(platform::GameObject& holder, const platform::GameObject& model, const platform::Bounds& bounds,
                       std::string tag);

/// Makes every direct part of `model` whose name starts with `word` + " " a pickable piece: the tag, a
/// disabled BoxCollider over its mesh, a kinematic Rigidbody without gravity of `mass`. Moves them
/// under `holder` and returns them in order.
std::vector<platform::GameObject*> makePieces(platform::GameObject& model, platform::GameObject& holder,
                                              std::string_view word, const std::string& tag, float mass);

} // namespace slime::layout_detail
