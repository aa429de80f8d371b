#pragma once

// What a frame draws, gathered from the loaded scenes before any GL call: every enabled renderer on an
// active object, split into one item per sub-mesh with its material, and every particle system with
// live particles. Cameras then pick the items of their layers, sort them and draw them (GlRenderer).
// Gathering once per frame keeps the scene walk out of the per-camera loops.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <vector>

namespace platform {
class Engine;
class ParticleSystem;
} // namespace platform

namespace platform::gl {

/// How an item is drawn, after its material's shader.
enum class DrawQueue { Opaque, Transparent };

/// One sub-mesh of one renderer.
struct MeshItem {
    /// The mesh drawn (the GPU cache marks it clean after uploading).
    Mesh* mesh = nullptr;
    /// The sub-mesh's material, the default one for a missing entry.
    const Material* material = nullptr;
    /// The sub-mesh's run of the index list.
    int indexStart = 0;
    int indexCount = 0;
    /// Object to world.
    Matrix4x4 model;
    /// The renderer's world bounds: the centre for back-to-front sorting, both against the view.
    Vector3 center;
    Vector3 extents;
    /// Its object's layer, against cameras' culling masks.
    int layer = 0;
    /// Opaque or transparent, after the material's shader.
    DrawQueue queue = DrawQueue::Opaque;
    /// Negative scale turns the triangles' winding inside out.
    bool mirrored = false;
};

/// One particle system with particles to show.
struct ParticleItem {
    /// The system whose live particles are drawn.
    const ParticleSystem* system = nullptr;
    /// Its material, or the default particle material.
    const Material* material = nullptr;
    /// Its object's position, for back-to-front sorting.
    Vector3 center;
    /// Its object's layer.
    int layer = 0;
};

/// Everything a frame may draw.
struct SceneItems {
    /// One per sub-mesh, in scene order.
    std::vector<MeshItem> meshes;
    /// One per system with live particles, in scene order.
    std::vector<ParticleItem> particles;
};

/// Which queue a material's shader draws in.
DrawQueue queueOf(const Material& material);
/// The white lit material used for renderers with no material at a sub-mesh.
const Material& defaultMaterial();
/// The particle material used for systems without one.
const Material& defaultParticleMaterial();

/// Refills `items` from the engine's loaded scenes (kept storage is reused from frame to frame).
void gatherSceneItems(const Engine& engine, SceneItems& items);

} // namespace platform::gl
