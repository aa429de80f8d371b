/*
 * Deforms a shared mesh on the CPU by its weighted blend shapes and keeps the result until
 * something it was computed from changes. The setters only clear bakedValid_; the work waits for
 * bakedMesh(), which hands out the empty mesh, the shared mesh itself or the private copy in
 * baked_. That copy is also tied to the id and change count of its base, so a shared mesh edited
 * in place is baked again without any call here.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace platform {

void SkinnedMeshRenderer::setSharedMesh(MeshPtr mesh) {
    sharedMesh_ = std::move(mesh);
    bakedValid_ = false;
}

bool SkinnedMeshRenderer::inRange(int index) const {
    return sharedMesh_ != nullptr && index >= 0 && index < sharedMesh_->blendShapeCount();
}

// weights_ is not cut when a mesh with fewer shapes is set, so it can outnumber them: with 5
// weights and 3 shapes only the first 3 count, here and in bakedMesh().
bool SkinnedMeshRenderer::anyWeight() const {
    if (sharedMesh_ == nullptr) {
        return false;
    }
    const std::size_t count = std::min(weights_.size(), static_cast<std::size_t>(sharedMesh_->blendShapeCount()));
    return std::any_of(weights_.begin(), weights_.begin() + static_cast<std::ptrdiff_t>(count),
                       [](float w) { return w != 0.0f; });
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (!inRange(index)) {
        Log::error("skinned mesh on '" + gameObject().name() + "': no blend shape " + std::to_string(index));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    if (weights_.size() <= slot) {
        weights_.resize(slot + 1, 0.0f);
    }
    const float clamped = std::clamp(weight, 0.0f, 100.0f);
    // Setting 150 stores 100, and setting 150 again changes nothing, so a finished bake stays
    // valid.
    if (weights_[slot] != clamped) {
        weights_[slot] = clamped;
        bakedValid_ = false;
    }
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    if (!inRange(index)) {
        Log::error("skinned mesh on '" + gameObject().name() + "': no blend shape " + std::to_string(index));
        return 0.0f;
    }
    const auto slot = static_cast<std::size_t>(index);
    return slot < weights_.size() ? weights_[slot] : 0.0f;
}

const Mesh& SkinnedMeshRenderer::bakedMesh() {
    if (sharedMesh_ == nullptr) {
        return empty_;
    }
    if (!anyWeight()) {
        return *sharedMesh_;
    }
    const Mesh& base = *sharedMesh_;
    const bool baseChanged = bakedFromId_ != base.id() || bakedFromChange_ != base.changeCount();
    if (bakedValid_ && !baseChanged) {
        return *baked_;
    }
    // Replacing the copy destroys the previous one, so a reference returned before the base
    // changed ends here.
    if (baked_ == nullptr || baseChanged) {
        // A copy brings the colours, uv and triangles along; later weight changes rewrite only positions
        // and normals, so a renderer uploads just those.
        baked_ = std::make_unique<Mesh>(base);
        baked_->setName(base.name() + " (Baked)");
        baked_->clearBlendShapes();
    }
    const int count = base.vertexCount();
    std::span<Vector3> positions = baked_->editVertices();
    // Starts again from the base positions, since the deltas below are added in place and would
    // otherwise pile up on the last bake.
    std::copy(base.vertices().begin(), base.vertices().end(), positions.begin());
    const bool hasNormals = !base.normals().empty();
    std::span<Vector3> normals = hasNormals ? baked_->editNormals(0, count) : std::span<Vector3>{};
    if (hasNormals) {
        std::copy(base.normals().begin(), base.normals().end(), normals.begin());
    }
    bool normalsMoved = false;
    const std::size_t shapes = std::min(weights_.size(), static_cast<std::size_t>(base.blendShapeCount()));
    for (std::size_t k = 0; k < shapes; ++k) {
        // Weight 50 gives w = 0.5, so a delta of (0, 2, 0) moves the vertex up by 1.
        const float w = weights_[k] / 100.0f;
        if (w == 0.0f) {
            continue;
        }
        const BlendShape& shape = base.blendShape(static_cast<int>(k));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            positions[i] += shape.deltaVertices[i] * w;
        }
        if (hasNormals && !shape.deltaNormals.empty()) {
            normalsMoved = true;
            for (std::size_t i = 0; i < normals.size(); ++i) {
                normals[i] += shape.deltaNormals[i] * w;
            }
        }
    }
    // Adding deltas changes a normal's length. When no shape moved the normals, the copied ones
    // stay exactly as the base has them.
    if (normalsMoved) {
        for (Vector3& n : normals) {
            n = n.normalized();
        }
    }
    bakedFromId_ = base.id();
    bakedFromChange_ = base.changeCount();
    bakedValid_ = true;
    return *baked_;
}

// Being const, this does not bake: it takes the copy's bounds while the bake is valid and a weight
// is set, and the undeformed mesh's bounds otherwise.
Bounds SkinnedMeshRenderer::bounds() const {
    const Mesh* mesh = sharedMesh_.get();
    if (mesh == nullptr) {
        return Bounds{transform().position(), {}};
    }
    if (bakedValid_ && baked_ != nullptr && anyWeight()) {
        mesh = baked_.get();
    }
    return transformBounds(transform().localToWorldMatrix(), mesh->bounds());
}

} // namespace platform
