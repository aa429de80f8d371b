/*
 * Builds and rearranges the objects of a workshop layout. makeItem nests a model in an item and
 * splits the wanted pose between the two, so that turning the item alone later shows the model as
 * asked. The grouping and piece steps then move a model's direct parts under a new parent while
 * their world poses stay put. Where such a step walks the model's children, it collects the parts
 * first, because reparenting changes the very list being walked.
 */
#include "workshop/detail/LayoutSteps.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

#include <algorithm>

namespace slime::layout_detail {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

GameObject* placeAt(platform::Scene& scene, std::string name, platform::Transform* parent, Vector3 position,
                    Quaternion rotation) {
    GameObject* object = scene.createObject(std::move(name), parent);
    object->transform().setPosition(position);
    object->transform().setRotation(rotation);
    return object;
}

// Without a target rotation the model stays unturned inside the item and forwardLook is not used.
// With a target rotation E, inner is E inverse * forwardLook, so the item at E shows E * inner =
// forwardLook. At rest the item holds restLook * inner inverse, which the model's own turn cancels
// back to restLook.
Item makeItem(const ItemDef& def, const assets::workshop::Prefab& prefab, platform::Transform& parent) {
    Item made;
    made.item = GameObject::create(def.name, &parent);
    platform::Transform& item = made.item->transform();
    item.setLocalScale(def.itemScale);
    made.model = assets::workshop::instantiate(prefab, &item);
    made.model->setName(def.name + " model");
    made.bounds = prefab.bounds();
    // Turned inside the item so that the item's forward rotation shows the model as wanted; the rest
    // rotation is then whatever shows it upright.
    const Quaternion inner =
        def.targetEuler ? Quaternion::euler(*def.targetEuler).inverse() * def.forwardLook : Quaternion::identity();
    platform::Transform& model = made.model->transform();
    model.setLocalRotation(inner);
    // Uniform inside, so a turned model is never sheared by an item scaled unevenly.
    const float itemScale = (def.itemScale.x + def.itemScale.y + def.itemScale.z) / 3.0f;
    // Divided by the item's mean scale so that the two multiply back to modelScale: an item of 2
    // on each axis and a modelScale of 1 give the model 0.5. The mean must not be zero.
    model.setLocalScale(Vector3::one() * (def.modelScale / itemScale));
    item.setPosition(def.restPosition);
    item.setRotation(def.targetEuler ? def.restLook * inner.inverse() : def.restLook);
    return made;
}

GameObject* partOf(GameObject& model, std::string_view name) {
    for (platform::Transform* child : model.transform().children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
    }
    platform::Log::error("workshop layout: " + model.name() + " has no part " + std::string(name));
    return nullptr;
}

GameObject* regroup(platform::Scene& scene, GameObject& model, std::string name,
                    std::initializer_list<std::string_view> parts, Vector3 localPosition) {
    GameObject* group = scene.createObject(std::move(name), &model.transform());
    // Placed before any part joins, since moving the group afterwards would carry the parts along.
    group->transform().setLocalPosition(localPosition);
    for (std::string_view part : parts) {
        // partOf has already logged a part it can't find, so the group may come back with fewer
        // parts than named, or none.
        if (GameObject* p = partOf(model, part)) {
            p->transform().setParent(&group->transform(), true);
        }
    }
    return group;
}

GameObject* regroupAllBut(platform::Scene& scene, GameObject& model, std::string name,
                          std::initializer_list<std::string_view> keep) {
    // Collected before the group is created: the group becomes a child of the model too, and would
    // otherwise be listed to go under itself.
    std::vector<platform::Transform*> moving;
    for (platform::Transform* child : model.transform().children()) {
        const std::string& n = child->gameObject().name();
        if (std::find(keep.begin(), keep.end(), n) == keep.end()) {
            moving.push_back(child);
        }
    }
    GameObject* group = scene.createObject(std::move(name), &model.transform());
    for (platform::Transform* child : moving) {
        child->setParent(&group->transform(), true);
    }
    return group;
}

void addTaggedCollider(GameObject& holder, const GameObject& model, const platform::Bounds& bounds, std::string tag) {
    holder.setTag(std::move(tag));
    // The model's box carried into the holder's space, corner by corner, so the holder may be turned or
    // scaled against the model.
    platform::Bounds box{holder.transform().inverseTransformPoint(model.transform().transformPoint(bounds.min())), {}};
    for (int corner = 0; corner < 8; ++corner) {
        // The low three bits pick max over min for x, y and z: corner 5 (binary 101) takes max x,
        // min y and max z. All eight are visited because after a turn the extremes may lie at any
        // corner.
        const Vector3 c{corner & 1 ? bounds.max().x : bounds.min().x, corner & 2 ? bounds.max().y : bounds.min().y,
                        corner & 4 ? bounds.max().z : bounds.min().z};
        box.encapsulate(holder.transform().inverseTransformPoint(model.transform().transformPoint(c)));
    }
    auto* collider = holder.addComponent<platform::BoxCollider>();
    collider->setCenter(box.center);
    collider->setSize(box.size());
}

std::vector<GameObject*> makePieces(GameObject& model, GameObject& holder, std::string_view word,
                                    const std::string& tag, float mass) {
    // The trailing space keeps longer words out: "star" takes "star 1" but not "starfish 1".
    const std::string prefix = std::string(word) + " ";
    std::vector<GameObject*> pieces;
    for (platform::Transform* child : model.transform().children()) {
        if (child->gameObject().name().starts_with(prefix)) {
            pieces.push_back(&child->gameObject());
        }
    }
    for (GameObject* piece : pieces) {
        piece->transform().setParent(&holder.transform(), true);
        piece->setTag(tag);
        auto* box = piece->addComponent<platform::BoxCollider>();
        // A piece without a mesh keeps the collider's default box.
        if (auto* filter = piece->getComponent<platform::MeshFilter>(); filter != nullptr && filter->sharedMesh()) {
            const platform::Bounds b = filter->sharedMesh()->bounds();
            box->setCenter(b.center);
            box->setSize(b.size());
        }
        box->setEnabled(false);
        piece->addComponent<platform::Rigidbody>(
            platform::RigidbodyDef{.mass = mass, .useGravity = false, .isKinematic = true});
    }
    return pieces;
}

} // namespace slime::layout_detail
