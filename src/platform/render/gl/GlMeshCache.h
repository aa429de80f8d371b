#pragma once

// GPU copies of meshes, keyed by Mesh::id(). prepare() brings a mesh's buffers up to date with its
// data: a new mesh (or a channel whose length changed) is uploaded whole; otherwise only each channel's
// dirty range is written with glBufferSubData, so a soft body that moved a few hundred vertices costs
// just those. Then it marks the mesh clean: the renderer is the only reader of the dirty ranges. Empty
// channels are not uploaded; the draw uses constant attributes instead (up normal, white, uv 0).
//
// Entries are dropped when their mesh has not been drawn for a while (evictUnused): an id gives no way
// to learn that its mesh died, and a mesh drawn again after eviction is simply uploaded whole again.

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlShaders.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace platform::gl {

/// What uploads cost since the cache was made.
struct MeshUploadStats {
    /// Buffer writes of any size (glBufferData and glBufferSubData calls).
    int bufferWrites = 0;
    /// Writes that (re)allocated a whole buffer.
    int fullWrites = 0;
    /// Bytes sent.
    std::size_t bytes = 0;
};

/// One mesh on the GPU.
struct GpuMesh {
    /// The vertex array binding the buffers below.
    GLuint vao = 0;
    /// Buffers in MeshChannel order: vertices, normals, colours, uv, triangles.
    GLuint buffers[5] = {0, 0, 0, 0, 0};
    /// Elements each buffer holds (0: channel absent).
    int lengths[5] = {0, 0, 0, 0, 0};
    /// The frame that last drew it.
    std::uint64_t lastUsed = 0;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The mesh's buffers, current with its data, uploading only what changed; marks the mesh clean and
    /// `frame` as its last use.
    const GpuMesh& prepare(Mesh& mesh, std::uint64_t frame);
    /// Binds the mesh's vertex arrays and sets constant attributes for its absent channels.
    static void bind(const GpuMesh& gpu);
    /// Frees the buffers of meshes last used before frame - maxAge.
    void evictUnused(std::uint64_t frame, std::uint64_t maxAge);
    /// Frees everything.
    void clear();

    /// Upload costs so far.
    const MeshUploadStats& stats() const { return stats_; }
    /// Meshes held.
    int size() const { return static_cast<int>(meshes_.size()); }

private:
    void upload(GpuMesh& gpu, int channel, const void* data, int length, std::size_t elementSize, MeshDirtyRange dirty,
                bool fresh);
    static void release(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    MeshUploadStats stats_;
};

} // namespace platform::gl
