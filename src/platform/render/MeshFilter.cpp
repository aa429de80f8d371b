/*
 * Keeps shared and per-object meshes in one pointer, with a flag that tells mesh() whether it
 * still has to copy.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/GameObject.h"

#include <utility>

namespace platform {

void MeshFilter::setSharedMesh(MeshPtr mesh) {
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = false;
}

const MeshPtr& MeshFilter::mesh() {
    if (!ownsMesh_) {
        if (sharedMesh_ != nullptr) {
            auto copy = std::make_shared<Mesh>(*sharedMesh_);
            copy->setName(sharedMesh_->name() + " (Instance)");
            sharedMesh_ = std::move(copy);
        } else {
            sharedMesh_ = std::make_shared<Mesh>(gameObject().name());
        }
        ownsMesh_ = true;
    }
    return sharedMesh_;
}

void MeshFilter::setMesh(MeshPtr mesh) {
    sharedMesh_ = std::move(mesh);
    // Null never counts as owned, so the next mesh() builds an empty mesh instead of returning
    // null.
    ownsMesh_ = sharedMesh_ != nullptr;
}

} // namespace platform
