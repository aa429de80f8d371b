#pragma once

// A renderer for meshes with blend shapes. It draws its own shared mesh (no MeshFilter) deformed by
// one weight per blend shape, 0 (no change) to 100 (the full delta). The deformed mesh is worked out
// on the CPU, lazily: bakedMesh() recomputes it only when a weight or the shared mesh changed since
// the last call, and while every weight is 0 it is the shared mesh itself.

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class SkinnedMeshRenderer final : public Renderer {
public:
    /// The undeformed mesh, possibly shared with other renderers; nullptr when none was given.
    const MeshPtr& sharedMesh() const { return sharedMesh_; }
    /// Uses this mesh; the weights are kept for indices the new mesh still has.
    void setSharedMesh(MeshPtr mesh);

    /// Sets the weight of blend shape `index`, clamped to [0, 100]; an index outside the shared mesh's
    /// blend shapes (or no mesh) logs one line and changes nothing.
    void setBlendShapeWeight(int index, float weight);
    /// The weight of blend shape `index` (0 unless set); an index outside logs one line and gives 0.
    float getBlendShapeWeight(int index) const;

    /// The shared mesh with every weighted blend shape applied: position = base + sum of
    /// weight / 100 x delta; normals get their deltas the same way and are renormalised. Empty mesh
    /// when there is no shared mesh. Valid until the next change of weights or mesh.
    const Mesh& bakedMesh();

    /// The baked mesh's bounds in world space.
    Bounds bounds() const override;

private:
    bool inRange(int index) const;
    bool anyWeight() const;

    MeshPtr sharedMesh_;
    std::vector<float> weights_;
    std::unique_ptr<Mesh> baked_;
    bool bakedValid_ = false;
    std::uint64_t bakedFromId_ = 0;
    std::uint64_t bakedFromChange_ = 0;
    Mesh empty_;
};

} // namespace platform
