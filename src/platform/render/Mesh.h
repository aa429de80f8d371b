#pragma once

// Meshes: the triangle data the renderer draws and the mesh collider reads, editable at run time.
//
// A Mesh is a plain value-like container of per-vertex channels (positions, normals, colours, uv), an
// index list of triangles (three ints per triangle, into the vertex arrays) split into sub-meshes, and
// blend shapes (named per-vertex position and normal deltas applied by a SkinnedMeshRenderer). It is
// CPU data only: the renderer keeps its own GPU copy and asks the mesh what changed since its last
// upload, so a soft body that moves a few hundred vertices every frame uploads only those.
//
// Ownership: meshes are shared through std::shared_ptr<Mesh>. Many MeshFilters may point at one shared
// mesh; MeshFilter::mesh() gives an object its own copy on first access, so edits through it never
// reach the others (MeshFilter.h). Copying a Mesh copies all its data; the copy is a new mesh with a
// new id() and is wholly dirty, so a renderer uploads it in full.
//
// Conventions: the world is left-handed (+y up, +z forward). A triangle's front face is the side
// from which its corners run clockwise; its face normal is cross(b - a, c - a). Normals, colours and
// uv are either empty or exactly one per vertex; a channel left empty means "not provided" (the
// renderer uses up-facing normals, white and (0, 0)). Bad content (an index out of range, a channel
// of the wrong length) logs one line and leaves the mesh unchanged; editing a vertex outside the
// array is a programmer mistake and asserts.
//
// Change tracking: every edit bumps changeCount() and widens that channel's dirty range (a half-open
// range of vertex indices, or of triangle indices for the index list). The renderer uploads the dirty
// ranges and calls clearDirty(). Bounds are computed lazily from the vertices when asked for after a
// vertex edit; recalculateBounds() forces it now.
//
// Main thread only, like the rest of the runtime.

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One blend shape: at full weight (100) vertex i moves by deltaVertices[i] and its normal by
/// deltaNormals[i]; deltaNormals is empty or one per vertex.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;
};

/// A run of the index list drawn with one material: indexStart and indexCount are multiples of 3.
struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
    friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

/// The parts of a mesh a renderer uploads separately.
enum class MeshChannel { Vertices, Normals, Colors, Uv, Triangles };

/// A half-open range [begin, end) of elements changed since the last clearDirty(); empty when begin >= end.
struct MeshDirtyRange {
    int begin = 0;
    int end = 0;
    /// True when nothing in the channel changed.
    bool empty() const { return begin >= end; }
    friend bool operator==(const MeshDirtyRange&, const MeshDirtyRange&) = default;
};

class Mesh {
public:
    /// An empty mesh (no vertices, no triangles, bounds of zero size at the origin).
    Mesh();
    /// An empty mesh with this name.
    explicit Mesh(std::string name);
    /// A deep copy with a new id(), wholly dirty.
    Mesh(const Mesh& other);
    /// Replaces every channel with other's; keeps this mesh's id() and marks everything dirty.
    Mesh& operator=(const Mesh& other);
    /// Moves the data; the moved-to mesh is wholly dirty, the source is left empty.
    Mesh(Mesh&& other) noexcept;
    /// Moves the data over this mesh's, keeping this id(); the source is left empty.
    Mesh& operator=(Mesh&& other) noexcept;

    /// Unique per mesh for the life of the process (copies get their own); renderer caches key on it.
    std::uint64_t id() const { return id_; }
    /// The asset name, for logs and lookups; free to change.
    const std::string& name() const { return name_; }
    /// Renames the mesh; no data changes.
    void setName(std::string name) { name_ = std::move(name); }

    /// Number of vertex positions; every other per-vertex channel is empty or this long.
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    /// Vertex positions in the mesh's own space.
    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Per-vertex normals (unit length after recalculateNormals), or empty.
    const std::vector<Vector3>& normals() const { return normals_; }
    /// Per-vertex colours, or empty.
    const std::vector<Color>& colors() const { return colors_; }
    /// Per-vertex texture coordinates, or empty.
    const std::vector<Vector2>& uv() const { return uv_; }
    /// Three vertex indices per triangle, all sub-meshes one after another.
    const std::vector<int>& triangles() const { return triangles_; }
    /// Number of triangles in the whole index list.
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    /// Replaces the positions. A new count drops the normals, colours, uv and blend shapes (their lengths
    /// no longer fit) and, if an index now falls outside, the triangles; no log, the caller is
    /// rebuilding the mesh.
    void setVertices(std::vector<Vector3> vertices);
    /// Replaces the normals; a length other than 0 or vertexCount() logs and is ignored.
    void setNormals(std::vector<Vector3> normals);
    /// Replaces the colours; a length other than 0 or vertexCount() logs and is ignored.
    void setColors(std::vector<Color> colors);
    /// Replaces the uv; a length other than 0 or vertexCount() logs and is ignored.
    void setUv(std::vector<Vector2> uv);
    /// Replaces the index list as one sub-mesh; a length not a multiple of 3 or an index outside the
    /// vertices logs and is ignored.
    void setTriangles(std::vector<int> triangles);
    /// Replaces the index list and its split into sub-meshes (in order, covering the list exactly);
    /// bad indices or sub-mesh ranges log and are ignored.
    void setTriangles(std::vector<int> triangles, std::vector<SubMesh> subMeshes);
    /// Empties every channel, the sub-meshes and the blend shapes; keeps name and id.
    void clear();

    /// Moves one vertex; index must be inside the vertices (asserts).
    void setVertex(int index, Vector3 position);
    /// Sets one normal, creating the normal channel (zero-filled) if empty; index must be inside.
    void setNormal(int index, Vector3 normal);
    /// Sets one colour, creating the colour channel (white-filled) if empty; index must be inside.
    void setColor(int index, Color color);
    /// Writable view of positions [first, first + count), marked dirty now; the range must be inside.
    /// Valid until the next call that resizes the mesh.
    std::span<Vector3> editVertices(int first, int count);
    /// Writable view of all positions, all marked dirty.
    std::span<Vector3> editVertices() { return editVertices(0, vertexCount()); }
    /// Writable view of normals [first, first + count) (channel created zero-filled if empty), marked dirty.
    std::span<Vector3> editNormals(int first, int count);
    /// Writable view of colours [first, first + count) (channel created white-filled if empty), marked dirty.
    std::span<Color> editColors(int first, int count);

    /// Appends vertices with their normals, colours and uv (each span empty or as long as positions,
    /// matching what the mesh already has) and marks only the new tail dirty; blend shapes get zero
    /// deltas for them. Returns the index of the first new vertex. A mismatched channel length logs and
    /// appends nothing (returns -1).
    int appendVertices(std::span<const Vector3> positions, std::span<const Vector3> normals,
                       std::span<const Color> colors, std::span<const Vector2> uv);
    /// Appends triangles (indices into the vertices) to the last sub-mesh, marking only them dirty;
    /// a bad index or a length not a multiple of 3 logs and appends nothing.
    bool appendTriangles(std::span<const int> indices);
    /// Drops vertices from `count` on (and their other channels); triangles referring to them must
    /// already be gone (asserts); blend shape deltas shrink with them. Used to rewrite a tail.
    void truncateVertices(int count);
    /// Drops indices from `count` on (a multiple of 3), shortening the sub-meshes to fit.
    void truncateTriangles(int count);

    /// The sub-meshes: one covering all triangles unless set otherwise.
    std::vector<SubMesh> subMeshes() const;
    /// Number of sub-meshes (1 for a mesh built with setTriangles(indices)).
    int subMeshCount() const;

    /// The box around all vertices (zero size at the origin with none); recomputed here if the vertices
    /// changed since it was last computed.
    const Bounds& bounds() const;
    /// Recomputes bounds() from the vertices now.
    void recalculateBounds();
    /// Smooth normals from the triangles: each vertex gets the normalised, area-weighted sum of the
    /// face normals of its triangles (vertices in no triangle get (0, 1, 0)). Vertices that share a
    /// position but not an index stay separate (hard edges are kept).
    void recalculateNormals();

    /// Number of blend shapes.
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    /// The blend shape at index; index must be in [0, blendShapeCount()) (asserts).
    const BlendShape& blendShape(int index) const;
    /// All blend shapes in index order.
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    /// Index of the first blend shape with this name, or -1.
    int blendShapeIndex(std::string_view name) const;
    /// Adds a blend shape at the end and returns its index; deltas of the wrong length (positions must
    /// be one per vertex, normals empty or one per vertex) log and add nothing (returns -1).
    int addBlendShape(std::string name, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals = {});
    /// Removes every blend shape.
    void clearBlendShapes();

    /// Bumped by every change to the data; a reader that saw the same count saw the same mesh.
    std::uint64_t changeCount() const { return changeCount_; }
    /// Elements of the channel changed since the last clearDirty() (vertex indices, or indices into
    /// triangles() for MeshChannel::Triangles), always inside the current length. A renderer whose
    /// buffer length differs from the channel's re-allocates and then writes at least this range.
    MeshDirtyRange dirtyRange(MeshChannel channel) const { return dirty_[static_cast<int>(channel)]; }
    /// True when any channel has a dirty range.
    bool isDirty() const;
    /// True when blend shapes were added or removed since the last clearDirty().
    bool blendShapesDirty() const { return blendShapesDirty_; }
    /// Marks everything clean; the renderer calls this after uploading.
    void clearDirty();
    /// Marks the whole of every channel dirty (a full re-upload).
    void markAllDirty();

private:
    void touch(MeshChannel channel, int begin, int end);
    void computeBounds() const;
    bool validChannelLength(std::size_t length, const char* what) const;
    bool validIndices(std::span<const int> indices, int vertexLimit) const;

    std::uint64_t id_;
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    std::vector<SubMesh> subMeshes_; ///< empty: one sub-mesh over all triangles
    std::vector<BlendShape> blendShapes_;

    mutable Bounds bounds_;
    mutable bool boundsStale_ = false;

    std::uint64_t changeCount_ = 0;
    MeshDirtyRange dirty_[5];
    bool blendShapesDirty_ = false;
};

} // namespace platform
