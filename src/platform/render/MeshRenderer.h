#pragma once

// Renderers: the components that make an object visible. Renderer is the common part (enabled,
// materials, world bounds) that the GL renderer walks; MeshRenderer draws the shared mesh of the
// MeshFilter on its object, sub-mesh i with material i (the last material for any further ones).
//
// Materials: sharedMaterials() are the assets themselves, shared and comparable by identity.
// material() gives this renderer its own copy of the first material on first access (and keeps
// using it); setting a shared material again drops that copy. A disabled renderer is not drawn.

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"

#include <vector>

namespace platform {

class Mesh;

class Renderer : public Component {
public:
    /// The materials in sub-mesh order; entries may be nullptr (drawn with the default material).
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    /// Replaces all materials as shared assets (no copies).
    void setSharedMaterials(std::vector<MaterialPtr> materials);
    /// The first material, or nullptr when there is none.
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    /// Makes `material` the first material as a shared asset (the list grows to one entry if empty).
    void setSharedMaterial(MaterialPtr material);
    /// Same as setSharedMaterial: the renderer uses the asset until material() is asked for.
    void setMaterial(MaterialPtr material) { setSharedMaterial(std::move(material)); }
    /// This renderer's own copy of the first material, made on first access (a default lit material
    /// when there is none); later calls return the same copy.
    const MaterialPtr& material();
    /// Own copies of every material, made on first access per entry.
    const std::vector<MaterialPtr>& materials();

    /// The world-space box around what this renderer draws (zero size at its position when nothing).
    virtual Bounds bounds() const = 0;

    /// The box around `local` after `matrix` (all eight corners transformed).
    static Bounds transformBounds(const Matrix4x4& matrix, const Bounds& local);

private:
    void instanceAt(std::size_t index);

    std::vector<MaterialPtr> materials_;
    std::vector<bool> instanced_; ///< entry i is this renderer's own copy
};

class MeshRenderer final : public Renderer {
public:
    /// The mesh this renderer draws: the shared mesh of the MeshFilter on its object, or nullptr.
    const Mesh* drawnMesh() const;
    /// The filter's mesh bounds in world space.
    Bounds bounds() const override;
};

} // namespace platform
