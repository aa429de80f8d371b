/*
 * Keeps a vertex array and five buffers per mesh id and brings them up to date on demand.
 * prepare() finds or creates the entry, passes each channel to upload(), then switches vertex
 * attributes on or off to match the channels present. upload() chooses between a whole write, a
 * partial write and none, and records the length that prepare() and bind() later test. bind()
 * relies on those lengths, so it follows prepare() for the same mesh.
 */
#include "platform/render/gl/GlMeshCache.h"

#include "platform/render/gl/GlInstanceBuffer.h"

#include <iterator>

namespace platform::gl {
namespace {

// The buffers go to GL as they lie in memory.
static_assert(sizeof(Vector3) == 3 * sizeof(float));
static_assert(sizeof(Vector2) == 2 * sizeof(float));
static_assert(sizeof(Color) == 4 * sizeof(float));
static_assert(sizeof(int) == sizeof(GLuint));

constexpr int kTriangles = static_cast<int>(MeshChannel::Triangles);

struct AttributeLayout {
    GLuint location;
    GLint components;
};
// Indexed by channel number, so the rows must stay in the order of GpuMesh::buffers.
constexpr AttributeLayout kLayouts[4] = {{kPosition, 3}, {kNormal, 3}, {kColor, 4}, {kUv, 2}};

} // namespace

GlMeshCache::~GlMeshCache() {
    clear();
}

void GlMeshCache::release(GpuMesh& gpu) {
    // Needs the GL context current, which also holds for clear() and the destructor.
    glDeleteBuffers(static_cast<GLsizei>(std::size(gpu.buffers)), gpu.buffers);
    glDeleteVertexArrays(1, &gpu.vao);
}

void GlMeshCache::clear() {
    for (auto& [id, gpu] : meshes_) {
        release(gpu);
    }
    meshes_.clear();
}

void GlMeshCache::upload(GpuMesh& gpu, int channel, const void* data, int length, std::size_t elementSize,
                         MeshDirtyRange dirty, bool fresh) {
    const GLenum target = channel == kTriangles ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    // The old storage stays allocated, but length 0 marks the channel absent. When data returns,
    // the length differs and the whole buffer is written.
    if (length == 0) {
        gpu.lengths[channel] = 0;
        return;
    }
    glBindBuffer(target, gpu.buffers[channel]);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // glBufferSubData cannot resize a store, so a changed length needs a new one even if few
    // elements are dirty.
    if (fresh || gpu.lengths[channel] != length) {
        const std::size_t size = static_cast<std::size_t>(length) * elementSize;
        glBufferData(target, static_cast<GLsizeiptr>(size), bytes, GL_DYNAMIC_DRAW);
        gpu.lengths[channel] = length;
        ++stats_.bufferWrites;
        ++stats_.fullWrites;
        stats_.bytes += size;
        return;
    }
    if (dirty.empty()) {
        return;
    }
    // The range excludes its end: dirty vertices 10 to 14 at 12 bytes each write 48 bytes from
    // offset 120.
    const std::size_t offset = static_cast<std::size_t>(dirty.begin) * elementSize;
    const std::size_t size = static_cast<std::size_t>(dirty.end - dirty.begin) * elementSize;
    glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), bytes + offset);
    ++stats_.bufferWrites;
    stats_.bytes += size;
}

const GpuMesh& GlMeshCache::prepare(Mesh& mesh, std::uint64_t frame) {
    // References to unordered_map elements survive later insertions, so the returned entry stays
    // valid until it is evicted or cleared.
    auto [it, fresh] = meshes_.try_emplace(mesh.id());
    GpuMesh& gpu = it->second;
    gpu.lastUsed = frame;
    if (fresh) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(static_cast<GLsizei>(std::size(gpu.buffers)), gpu.buffers);
    } else if (!mesh.isDirty()) {
        return gpu;
    }
    // The index buffer binding belongs to the vertex array, so bind it before touching the buffers.
    glBindVertexArray(gpu.vao);
    if (fresh) {
        GlInstanceBuffer::declare();
    }
    const int n = mesh.vertexCount();
    // A present optional channel must hold an element for each vertex, because n elements are read
    // from it.
    const auto lengthOf = [n](std::size_t size) { return size == 0 ? 0 : n; };
    // Taken before the uploads, which overwrite the lengths.
    const bool hadChannel[4] = {gpu.lengths[0] > 0, gpu.lengths[1] > 0, gpu.lengths[2] > 0, gpu.lengths[3] > 0};
    upload(gpu, 0, mesh.vertices().data(), n, sizeof(Vector3), mesh.dirtyRange(MeshChannel::Vertices), fresh);
    upload(gpu, 1, mesh.normals().data(), lengthOf(mesh.normals().size()), sizeof(Vector3),
           mesh.dirtyRange(MeshChannel::Normals), fresh);
    upload(gpu, 2, mesh.colors().data(), lengthOf(mesh.colors().size()), sizeof(Color),
           mesh.dirtyRange(MeshChannel::Colors), fresh);
    upload(gpu, 3, mesh.uv().data(), lengthOf(mesh.uv().size()), sizeof(Vector2), mesh.dirtyRange(MeshChannel::Uv),
           fresh);
    upload(gpu, kTriangles, mesh.triangles().data(), static_cast<int>(mesh.triangles().size()), sizeof(int),
           mesh.dirtyRange(MeshChannel::Triangles), fresh);
    for (int c = 0; c < 4; ++c) {
        const bool has = gpu.lengths[c] > 0;
        // The vertex array refers to the buffer, not to its storage, so a reallocated channel
        // needs no new pointer; only one that appears or vanishes does.
        if (!fresh && has == hadChannel[c]) {
            continue;
        }
        if (has) {
            glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[c]);
            glVertexAttribPointer(kLayouts[c].location, kLayouts[c].components, GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(kLayouts[c].location);
        } else {
            glDisableVertexAttribArray(kLayouts[c].location);
        }
    }
    // Unbound so that a later index buffer binding cannot replace this mesh's.
    glBindVertexArray(0);
    // Only after every channel has read its dirty range; clearing sooner would leave stale data on
    // the GPU.
    mesh.clearDirty();
    return gpu;
}

void GlMeshCache::bind(const GpuMesh& gpu) {
    glBindVertexArray(gpu.vao);
    // Constant attributes are context state, not vertex array state: set them for every draw that needs them.
    if (gpu.lengths[1] == 0) {
        glVertexAttrib3f(kNormal, 0.0f, 1.0f, 0.0f);
    }
    if (gpu.lengths[2] == 0) {
        glVertexAttrib4f(kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (gpu.lengths[3] == 0) {
        glVertexAttrib2f(kUv, 0.0f, 0.0f);
    }
}

void GlMeshCache::evictUnused(std::uint64_t frame, std::uint64_t maxAge) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // With maxAge 120, a mesh last used in frame 100 survives frame 220 and goes in 221. The
        // subtraction is unsigned, so frame must not be behind lastUsed.
        if (frame - it->second.lastUsed > maxAge) {
            release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform::gl
