/*
 * Gives a renderer its own material copies on demand and computes its world-space box. materials_
 * and instanced_ run in parallel, one flag per slot, so they must change length together. Setting
 * a shared material clears its slot's flag, which makes the next material() or materials() copy
 * again.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

#include <utility>

namespace platform {

void Renderer::setSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

void Renderer::setSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        instanced_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    instanced_.front() = false;
}

// The index must be inside materials_; a null slot receives a default Material.
void Renderer::instanceAt(std::size_t index) {
    if (instanced_[index]) {
        return;
    }
    const MaterialPtr& source = materials_[index];
    auto copy = source != nullptr ? std::make_shared<Material>(*source) : std::make_shared<Material>();
    copy->setName(copy->name() + " (Instance)");
    materials_[index] = std::move(copy);
    instanced_[index] = true;
}

const MaterialPtr& Renderer::material() {
    if (materials_.empty()) {
        // The null placeholder gives instanceAt(0) a slot to fill; materials() leaves an empty
        // list empty.
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    instanceAt(0);
    return materials_.front();
}

const std::vector<MaterialPtr>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        instanceAt(i);
    }
    return materials_;
}

Bounds Renderer::transformBounds(const Matrix4x4& matrix, const Bounds& local) {
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds out{matrix.multiplyPoint3x4(low), {}};
    // Rotation can make any corner the outermost, so all eight are transformed. Corner 0 seeded
    // the box; bits 0, 1 and 2 pick high x, y and z, so corner 5 is (high.x, low.y, high.z).
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 p{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                        (corner & 4) != 0 ? high.z : low.z};
        out.encapsulate(matrix.multiplyPoint3x4(p));
    }
    return out;
}

const Mesh* MeshRenderer::drawnMesh() const {
    const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* mesh = drawnMesh();
    if (mesh == nullptr) {
        // Without a mesh, the box shrinks to the object's position.
        return Bounds{transform().position(), {}};
    }
    return transformBounds(transform().localToWorldMatrix(), mesh->bounds());
}

} // namespace platform
