/*
 * Flattens the loaded scenes into plain lists of things to draw. gatherSceneItems() empties the
 * lists, visits the components and sorts them by type; addMesh() splits a mesh into its sub-meshes
 * and asks queueOf() for each one's queue. The items keep raw pointers to meshes, materials and
 * particle systems, so they must be gathered again before use once any of those may have gone.
 */
#include "platform/render/gl/SceneItems.h"

#include "platform/core/Engine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform::gl {
namespace {

// Matrix, bounds and mirroring are worked out once and copied into each sub-mesh's item. The
// bounds are those of the whole mesh, so a small sub-mesh is sorted and culled by the larger box.
void addMesh(Renderer& renderer, Mesh& mesh, SceneItems& items) {
    if (mesh.vertexCount() == 0 || mesh.triangles().empty()) {
        return;
    }
    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    const Bounds world = Renderer::transformBounds(model, mesh.bounds());
    // The determinant is negative for an odd number of flipped axes: scale (-1, 1, 1) mirrors,
    // while (-1, -1, 1) is only a half turn and keeps the winding.
    const bool mirrored = model.determinant() < 0.0f;
    const std::vector<MaterialPtr>& materials = renderer.sharedMaterials();
    const std::vector<SubMesh> subMeshes = mesh.subMeshes();
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        if (subMeshes[i].indexCount == 0) {
            continue;
        }
        // Sub-meshes past the material list reuse the last material, as the renderer's contract says.
        const Material* material = materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)].get();
        // Covers both an empty material list and an empty slot within it.
        if (material == nullptr) {
            material = &defaultMaterial();
        }
        items.meshes.push_back(MeshItem{&mesh, material, subMeshes[i].indexStart, subMeshes[i].indexCount, model,
                                        world.center, world.extents, renderer.gameObject().layer(), queueOf(*material),
                                        mirrored});
    }
}

} // namespace

DrawQueue queueOf(const Material& material) {
    switch (material.shader()) {
    case ShaderKind::Lit:
    case ShaderKind::Unlit:
    case ShaderKind::Slime:
        return DrawQueue::Opaque;
    case ShaderKind::Transparent:
    case ShaderKind::Particle:
    case ShaderKind::UI:
        break;
    }
    // A shader kind without a case above would also end up here, as transparent.
    return DrawQueue::Transparent;
}

const Material& defaultMaterial() {
    // Built on the first call and kept until the program ends, so items may hold its address.
    static const Material material("Default", ShaderKind::Lit);
    return material;
}

const Material& defaultParticleMaterial() {
    static const Material material("Default-Particle", ShaderKind::Particle);
    return material;
}

void gatherSceneItems(const Engine& engine, SceneItems& items) {
    items.meshes.clear();
    items.particles.clear();
    engine.forEachObject(
        [&](GameObject* object) {
            for (const auto& component : object->components()) {
                if (!component->isActiveAndEnabled()) {
                    continue;
                }
                Component* c = component.get();
                if (auto* meshRenderer = dynamic_cast<MeshRenderer*>(c)) {
                    // The mesh sits in a separate component, so a renderer whose object has no
                    // filter, or a filter without a mesh, adds nothing.
                    const auto* filter = object->getComponent<MeshFilter>();
                    if (filter != nullptr && filter->sharedMesh() != nullptr) {
                        addMesh(*meshRenderer, *filter->sharedMesh(), items);
                    }
                } else if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(c)) {
                    // The baked mesh is the renderer's own (or the shared mesh itself): never a const object,
                    // and the GPU cache must mark it clean after uploading.
                    addMesh(*skinned, const_cast<Mesh&>(skinned->bakedMesh()), items);
                } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
                    // Systems with nothing alive are left out, so the lists hold no empty particle
                    // draws.
                    if (particles->particleCount() > 0) {
                        const Material* material =
                            particles->material != nullptr ? particles->material.get() : &defaultParticleMaterial();
                        items.particles.push_back(
                            ParticleItem{particles, material, particles->transform().position(), object->layer()});
                    }
                }
            }
            return true;
        },
        false);
}

} // namespace platform::gl
