/*
 * Collects parts in an order where a parent comes before its children, then measures the model or
 * creates its objects in one forward pass. Both passes keep a list parallel to the parts, poses in
 * one and created objects in the other, so a parent index finds a result that is already there.
 * Parts without a mesh still take their place in these lists.
 */
#include "assets/workshop/Prefab.h"

#include "platform/core/Log.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshRenderer.h"

#include <cassert>

namespace slime::assets::workshop {

using platform::Bounds;
using platform::GameObject;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

int Prefab::add(PrefabPart part) {
    // With two parts stored, -1, 0 and 1 pass and 2 fails, so a part can't name itself or a later
    // one.
    assert(part.parent < static_cast<int>(parts.size()));
    parts.push_back(std::move(part));
    return static_cast<int>(parts.size()) - 1;
}

int Prefab::find(std::string_view partName) const {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == partName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Bounds Prefab::bounds() const {
    std::vector<Matrix4x4> poses;
    Bounds box;
    bool any = false;
    for (const PrefabPart& part : parts) {
        const Matrix4x4 local = Matrix4x4::trs(part.position, Quaternion::euler(part.rotation), part.scale);
        // Stored before the mesh test, because leaving out a meshless part would shift the indices
        // its children look up.
        poses.push_back(part.parent >= 0 ? poses[static_cast<std::size_t>(part.parent)] * local : local);
        if (!part.mesh || part.mesh->vertexCount() == 0) {
            continue;
        }
        const Bounds partBox = platform::Renderer::transformBounds(poses.back(), part.mesh->bounds());
        // The first box replaces the default one instead of growing it; a model without meshes
        // returns the default.
        if (any) {
            box.encapsulate(partBox);
        } else {
            box = partBox;
            any = true;
        }
    }
    return box;
}

int Prefab::triangleCount() const {
    int count = 0;
    for (const PrefabPart& part : parts) {
        count += part.mesh ? part.mesh->triangleCount() : 0;
    }
    return count;
}

GameObject* instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = GameObject::create(prefab.name, parent);
    std::vector<GameObject*> made;
    for (const PrefabPart& part : prefab.parts) {
        Transform* under =
            part.parent >= 0 ? &made[static_cast<std::size_t>(part.parent)]->transform() : &root->transform();
        GameObject* object = GameObject::create(part.name, under);
        Transform& t = object->transform();
        t.setLocalPosition(part.position);
        t.setLocalEulerAngles(part.rotation);
        t.setLocalScale(part.scale);
        if (part.mesh) {
            // A short list is only logged; the part is still created with the materials it has.
            if (part.materials.size() < static_cast<std::size_t>(part.mesh->subMeshCount())) {
                platform::Log::error("prefab " + prefab.name + ": part " + part.name +
                                     " lacks materials for its sub-meshes");
            }
            object->addComponent<platform::MeshFilter>()->setSharedMesh(part.mesh);
            object->addComponent<platform::MeshRenderer>()->setSharedMaterials(part.materials);
        }
        made.push_back(object);
    }
    return root;
}

} // namespace slime::assets::workshop
