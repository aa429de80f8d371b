/*
 * Holds mesh data as parallel vertex channels plus a triangle index list, and records what
 * changed. Normals, colours and uv are each either empty or one per vertex; the bulk setters and
 * appends check their input first and on a mismatch log and leave the mesh as it was. Edits end in
 * touch or markAllDirty, which raise the change count that FrameSignature compares and note the
 * dirty ranges until clearDirty. Bounds are computed on demand after vertices change. Building
 * goes vertices first, then triangles; shrinking goes the other way round.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Ids start at 1 and are not reused. The counter is not synchronised, so meshes are to be created
// on one thread.
std::uint64_t nextMeshId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Tied to the size of dirty_ by the static_assert in markAllDirty.
constexpr int kChannelCount = 5;

// With 4 vertices that have normals, appending 2 needs exactly 2 normals; if the mesh has no
// colours, the colour span must be empty.
template <class T>
bool channelFits(std::span<const T> values, std::size_t existing, std::size_t oldCount, std::size_t added) {
    // An empty mesh lets the first append decide which channels it has; after that they must match.
    const bool present = oldCount == 0 ? !values.empty() : existing != 0;
    return present ? values.size() == added : values.empty();
}

} // namespace

Mesh::Mesh() : id_(nextMeshId()) {}

Mesh::Mesh(std::string name) : id_(nextMeshId()), name_(std::move(name)) {}

// A copy gets its own id, so a cache keyed by id treats it as a separate mesh, and it starts fully
// dirty.
Mesh::Mesh(const Mesh& other)
    : id_(nextMeshId()), name_(other.name_), vertices_(other.vertices_), normals_(other.normals_),
      colors_(other.colors_), uv_(other.uv_), triangles_(other.triangles_), subMeshes_(other.subMeshes_),
      blendShapes_(other.blendShapes_), bounds_(other.bounds_), boundsStale_(other.boundsStale_),
      changeCount_(other.changeCount_) {
    markAllDirty();
}

// Keeps its own id and change count. Taking over the other's count could give a number already
// seen for this id, and the new content would pass for unchanged.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        name_ = other.name_;
        vertices_ = other.vertices_;
        normals_ = other.normals_;
        colors_ = other.colors_;
        uv_ = other.uv_;
        triangles_ = other.triangles_;
        subMeshes_ = other.subMeshes_;
        blendShapes_ = other.blendShapes_;
        bounds_ = other.bounds_;
        boundsStale_ = other.boundsStale_;
        markAllDirty();
    }
    return *this;
}

Mesh::Mesh(Mesh&& other) noexcept
    : id_(nextMeshId()), name_(std::move(other.name_)), vertices_(std::move(other.vertices_)),
      normals_(std::move(other.normals_)), colors_(std::move(other.colors_)), uv_(std::move(other.uv_)),
      triangles_(std::move(other.triangles_)), subMeshes_(std::move(other.subMeshes_)),
      blendShapes_(std::move(other.blendShapes_)), bounds_(other.bounds_), boundsStale_(other.boundsStale_),
      changeCount_(other.changeCount_) {
    markAllDirty();
    // Brings the source to a consistent empty state, with its own change count raised, since
    // moved-from vectors have no promised content.
    other.clear();
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    // Without this test a self-move would reach other.clear() and empty the mesh.
    if (this != &other) {
        name_ = std::move(other.name_);
        vertices_ = std::move(other.vertices_);
        normals_ = std::move(other.normals_);
        colors_ = std::move(other.colors_);
        uv_ = std::move(other.uv_);
        triangles_ = std::move(other.triangles_);
        subMeshes_ = std::move(other.subMeshes_);
        blendShapes_ = std::move(other.blendShapes_);
        bounds_ = other.bounds_;
        boundsStale_ = other.boundsStale_;
        markAllDirty();
        other.clear();
    }
    return *this;
}

// Records an edit of elements begin up to but not including end. An empty range still raises the
// change count, and for vertices still makes the bounds stale, which the truncate methods rely on.
void Mesh::touch(MeshChannel channel, int begin, int end) {
    ++changeCount_;
    if (channel == MeshChannel::Vertices) {
        boundsStale_ = true;
    }
    if (begin >= end) {
        return;
    }
    MeshDirtyRange& range = dirty_[static_cast<int>(channel)];
    if (range.empty()) {
        range = {begin, end};
    } else {
        // One range per channel, so separate edits merge into the span around both: [2, 4) and
        // [10, 12) become [2, 12).
        range = {std::min(range.begin, begin), std::max(range.end, end)};
    }
}

// Length 0 is accepted for any mesh, as it means the channel is removed.
bool Mesh::validChannelLength(std::size_t length, const char* what) const {
    if (length != 0 && length != vertices_.size()) {
        Log::error("mesh '" + name_ + "': " + std::to_string(length) + " " + what + " for " +
                   std::to_string(vertices_.size()) + " vertices, ignored");
        return false;
    }
    return true;
}

// The limit must not be negative, or the unsigned conversion would let nearly every index through.
// As unsigned, an index of -1 is 4294967295 and so lies outside any limit.
bool Mesh::validIndices(std::span<const int> indices, int vertexLimit) const {
    if (indices.size() % 3 != 0) {
        Log::error("mesh '" + name_ + "': " + std::to_string(indices.size()) +
                   " triangle indices is not a multiple of 3, ignored");
        return false;
    }
    // One unsigned compare per index catches negatives too, and the loop without an early exit
    // vectorises: a tube rebuild checks some hundred thousand indices.
    const auto limit = static_cast<unsigned>(vertexLimit);
    bool outside = false;
    for (const int index : indices) {
        outside |= static_cast<unsigned>(index) >= limit;
    }
    if (outside) {
        // The second pass runs only after a failure, to name the first bad index in the log.
        const auto bad = std::find_if(indices.begin(), indices.end(),
                                      [limit](int index) { return static_cast<unsigned>(index) >= limit; });
        Log::error("mesh '" + name_ + "': triangle index " + std::to_string(*bad) + " outside " +
                   std::to_string(vertexLimit) + " vertices, ignored");
        return false;
    }
    return true;
}

// With an unchanged count the other channels stay as they are, so normals are not brought up to
// date. With a new count they and the blend shapes are dropped, because they would no longer match
// one to one.
void Mesh::setVertices(std::vector<Vector3> vertices) {
    const bool resized = vertices.size() != vertices_.size();
    vertices_ = std::move(vertices);
    const int count = vertexCount();
    if (resized) {
        normals_.clear();
        colors_.clear();
        uv_.clear();
        if (!blendShapes_.empty()) {
            blendShapes_.clear();
            blendShapesDirty_ = true;
        }
        // Triangles outlive a resize if they still fit: growing from 100 to 120 vertices keeps
        // them, shrinking to 80 keeps them only when no index is 80 or more.
        const bool outside =
            std::any_of(triangles_.begin(), triangles_.end(), [count](int index) { return index >= count; });
        if (outside) {
            triangles_.clear();
            subMeshes_.clear();
        }
        // Replaces the ranges instead of widening them, since the old ones may reach past the new
        // sizes.
        markAllDirty();
        return;
    }
    touch(MeshChannel::Vertices, 0, count);
}

// An empty list removes the channel; touch then only raises the change count and records no range.
void Mesh::setNormals(std::vector<Vector3> normals) {
    if (!validChannelLength(normals.size(), "normals")) {
        return;
    }
    normals_ = std::move(normals);
    touch(MeshChannel::Normals, 0, static_cast<int>(normals_.size()));
}

void Mesh::setColors(std::vector<Color> colors) {
    if (!validChannelLength(colors.size(), "colours")) {
        return;
    }
    colors_ = std::move(colors);
    touch(MeshChannel::Colors, 0, static_cast<int>(colors_.size()));
}

void Mesh::setUv(std::vector<Vector2> uv) {
    if (!validChannelLength(uv.size(), "uv")) {
        return;
    }
    uv_ = std::move(uv);
    touch(MeshChannel::Uv, 0, static_cast<int>(uv_.size()));
}

// Indices are checked against the present vertices, so those must be set first. Any earlier split
// into sub-meshes is lost.
void Mesh::setTriangles(std::vector<int> triangles) {
    if (!validIndices(triangles, vertexCount())) {
        return;
    }
    triangles_ = std::move(triangles);
    subMeshes_.clear();
    touch(MeshChannel::Triangles, 0, static_cast<int>(triangles_.size()));
}

void Mesh::setTriangles(std::vector<int> triangles, std::vector<SubMesh> subMeshes) {
    if (!validIndices(triangles, vertexCount())) {
        return;
    }
    // Runs through the sub-meshes as the index where the next must start. For 12 indices {0, 6},
    // {6, 6} passes and ends at 12; a gap, an overlap or a short total is refused. An empty list
    // passes only with no triangles.
    int next = 0;
    for (const SubMesh& sub : subMeshes) {
        if (sub.indexStart != next || sub.indexCount < 0 || sub.indexCount % 3 != 0) {
            Log::error("mesh '" + name_ + "': sub-meshes do not cover the triangles in order, ignored");
            return;
        }
        next += sub.indexCount;
    }
    if (next != static_cast<int>(triangles.size())) {
        Log::error("mesh '" + name_ + "': sub-meshes do not cover the triangles in order, ignored");
        return;
    }
    triangles_ = std::move(triangles);
    subMeshes_ = std::move(subMeshes);
    // One sub-mesh covering everything is stored as none, the form for which subMeshes() makes up
    // that same single range.
    if (subMeshes_.size() == 1) {
        subMeshes_.clear();
    }
    touch(MeshChannel::Triangles, 0, static_cast<int>(triangles_.size()));
}

// Name and id stay, so this is still the same mesh to whoever tracks it by id.
void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    subMeshes_.clear();
    if (!blendShapes_.empty()) {
        blendShapes_.clear();
        blendShapesDirty_ = true;
    }
    bounds_ = {};
    boundsStale_ = false;
    markAllDirty();
}

void Mesh::setVertex(int index, Vector3 position) {
    assert(index >= 0 && index < vertexCount());
    vertices_[static_cast<std::size_t>(index)] = position;
    touch(MeshChannel::Vertices, index, index + 1);
}

void Mesh::setNormal(int index, Vector3 normal) {
    // Goes through editNormals so that a missing channel is created first.
    editNormals(index, 1)[0] = normal;
}

void Mesh::setColor(int index, Color color) {
    editColors(index, 1)[0] = color;
}

// The range is marked before the caller writes. Finish writing before bounds() is read,
// clearDirty() is called or a signature is taken, as later writes through the span go unnoticed.
// The span dies when the vertex storage is replaced or reallocated.
std::span<Vector3> Mesh::editVertices(int first, int count) {
    assert(first >= 0 && count >= 0 && first + count <= vertexCount());
    touch(MeshChannel::Vertices, first, first + count);
    return {vertices_.data() + first, static_cast<std::size_t>(count)};
}

std::span<Vector3> Mesh::editNormals(int first, int count) {
    assert(first >= 0 && count >= 0 && first + count <= vertexCount());
    // Creates the missing channel at full length, keeping it one per vertex. All of it is marked,
    // not just the requested part, because every element is new.
    if (normals_.empty() && !vertices_.empty()) {
        normals_.assign(vertices_.size(), Vector3{});
        touch(MeshChannel::Normals, 0, vertexCount());
    }
    touch(MeshChannel::Normals, first, first + count);
    return {normals_.data() + first, static_cast<std::size_t>(count)};
}

std::span<Color> Mesh::editColors(int first, int count) {
    assert(first >= 0 && count >= 0 && first + count <= vertexCount());
    if (colors_.empty() && !vertices_.empty()) {
        // Vertices outside the requested range get white.
        colors_.assign(vertices_.size(), Color::white());
        touch(MeshChannel::Colors, 0, vertexCount());
    }
    touch(MeshChannel::Colors, first, first + count);
    return {colors_.data() + first, static_cast<std::size_t>(count)};
}

// Returns the index of the first new vertex, which callers add to their triangle indices, or -1
// when refused. All channels are checked before the first insert, so a refusal changes nothing.
// The spans must not point into this mesh's own vectors, because inserting a vector's own elements
// by range is not allowed.
int Mesh::appendVertices(std::span<const Vector3> positions, std::span<const Vector3> normals,
                         std::span<const Color> colors, std::span<const Vector2> uv) {
    const std::size_t oldCount = vertices_.size();
    const std::size_t added = positions.size();
    if (!channelFits(normals, normals_.size(), oldCount, added) ||
        !channelFits(colors, colors_.size(), oldCount, added) || !channelFits(uv, uv_.size(), oldCount, added)) {
        Log::error("mesh '" + name_ + "': appended vertex channels do not match the mesh's, ignored");
        return -1;
    }
    const int first = static_cast<int>(oldCount);
    vertices_.insert(vertices_.end(), positions.begin(), positions.end());
    normals_.insert(normals_.end(), normals.begin(), normals.end());
    colors_.insert(colors_.end(), colors.begin(), colors.end());
    uv_.insert(uv_.end(), uv.begin(), uv.end());
    // Blend shapes keep one delta per vertex; the new vertices get default ones.
    for (BlendShape& shape : blendShapes_) {
        shape.deltaVertices.resize(vertices_.size());
        if (!shape.deltaNormals.empty()) {
            shape.deltaNormals.resize(vertices_.size());
        }
    }
    const int end = vertexCount();
    touch(MeshChannel::Vertices, first, end);
    // For an absent channel the end is 0, so no range is recorded: adding 2 vertices to 4 without
    // colours calls touch with 4 and 0.
    touch(MeshChannel::Normals, first, static_cast<int>(normals_.size()));
    touch(MeshChannel::Colors, first, static_cast<int>(colors_.size()));
    touch(MeshChannel::Uv, first, static_cast<int>(uv_.size()));
    return first;
}

// The vertices the indices refer to must already be appended. New triangles join the last
// sub-mesh, which keeps the sub-meshes covering the whole list.
bool Mesh::appendTriangles(std::span<const int> indices) {
    if (!validIndices(indices, vertexCount())) {
        return false;
    }
    const int first = static_cast<int>(triangles_.size());
    triangles_.insert(triangles_.end(), indices.begin(), indices.end());
    if (!subMeshes_.empty()) {
        subMeshes_.back().indexCount += static_cast<int>(indices.size());
    }
    touch(MeshChannel::Triangles, first, static_cast<int>(triangles_.size()));
    return true;
}

// Call truncateTriangles first: no remaining triangle may use a removed vertex, and this is
// checked only by an assert, which release builds usually leave out.
void Mesh::truncateVertices(int count) {
    assert(count >= 0 && count <= vertexCount());
    assert(std::none_of(triangles_.begin(), triangles_.end(), [count](int index) { return index >= count; }));
    const auto size = static_cast<std::size_t>(count);
    vertices_.resize(size);
    if (!normals_.empty()) {
        normals_.resize(size);
    }
    if (!colors_.empty()) {
        colors_.resize(size);
    }
    if (!uv_.empty()) {
        uv_.resize(size);
    }
    for (BlendShape& shape : blendShapes_) {
        shape.deltaVertices.resize(size);
        if (!shape.deltaNormals.empty()) {
            shape.deltaNormals.resize(size);
        }
    }
    // Pending ranges are cut so none reaches past the new end: [10, 50) cut to 30 vertices becomes
    // [10, 30). The triangle range is left alone because it counts indices, not vertices.
    for (MeshDirtyRange& range : dirty_) {
        if (&range != &dirty_[static_cast<int>(MeshChannel::Triangles)]) {
            range.end = std::min(range.end, count);
        }
    }
    // An empty range: nothing remains to be marked, but the change count must rise and the bounds
    // go stale.
    touch(MeshChannel::Vertices, count, count);
}

void Mesh::truncateTriangles(int count) {
    assert(count >= 0 && count % 3 == 0 && count <= static_cast<int>(triangles_.size()));
    triangles_.resize(static_cast<std::size_t>(count));
    // A sub-mesh starting exactly at the cut stays, with no indices. Cutting {0, 6}, {6, 6}, {12,
    // 3} to 6 drops the third and leaves the second as {6, 0}, so a later appendTriangles fills
    // that one.
    while (!subMeshes_.empty() && subMeshes_.back().indexStart > count) {
        subMeshes_.pop_back();
    }
    if (!subMeshes_.empty()) {
        SubMesh& last = subMeshes_.back();
        last.indexCount = std::min(last.indexCount, count - last.indexStart);
    }
    MeshDirtyRange& range = dirty_[static_cast<int>(MeshChannel::Triangles)];
    range.end = std::min(range.end, count);
    touch(MeshChannel::Triangles, count, count);
}

std::vector<SubMesh> Mesh::subMeshes() const {
    if (subMeshes_.empty()) {
        return {SubMesh{0, static_cast<int>(triangles_.size())}};
    }
    return subMeshes_;
}

int Mesh::subMeshCount() const {
    return subMeshes_.empty() ? 1 : static_cast<int>(subMeshes_.size());
}

// The reference is to the cached box, whose values change when it is next computed.
const Bounds& Mesh::bounds() const {
    if (boundsStale_) {
        computeBounds();
    }
    return bounds_;
}

void Mesh::recalculateBounds() {
    computeBounds();
}

void Mesh::computeBounds() const {
    boundsStale_ = false;
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, as starting from zero would pull the origin into every box.
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3::min(low, v);
        high = Vector3::max(high, v);
    }
    bounds_ = Bounds::fromMinMax(low, high);
}

// Vertices shared between triangles come out smooth, since each sums the faces around it; a hard
// edge needs separate vertices at the same place. Replaces any normals set before.
void Mesh::recalculateNormals() {
    std::vector<Vector3> sums(vertices_.size(), Vector3{});
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // The unnormalised cross product is twice the triangle's area, which weights the sum by area.
        const Vector3 face = Vector3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (Vector3& n : sums) {
        const Vector3 unit = n.normalized();
        // A vertex that no triangle uses, or whose faces cancel out, has no direction of its own
        // and gets up, so no zero normal remains.
        n = unit == Vector3{} ? Vector3::up() : unit;
    }
    normals_ = std::move(sums);
    touch(MeshChannel::Normals, 0, static_cast<int>(normals_.size()));
}

const BlendShape& Mesh::blendShape(int index) const {
    assert(index >= 0 && index < blendShapeCount());
    return blendShapes_[static_cast<std::size_t>(index)];
}

// Names are not kept unique by addBlendShape; the first match wins.
int Mesh::blendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns the new shape's index, or -1 when refused. Normal deltas may be left empty, but vertex
// deltas are required, one per vertex, so the vertices must be in place first.
int Mesh::addBlendShape(std::string name, std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals) {
    if (deltaVertices.size() != vertices_.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices_.size())) {
        Log::error("mesh '" + name_ + "': blend shape '" + name + "' does not have one delta per vertex, ignored");
        return -1;
    }
    blendShapes_.push_back(BlendShape{std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
    blendShapesDirty_ = true;
    ++changeCount_;
    return blendShapeCount() - 1;
}

void Mesh::clearBlendShapes() {
    // Leaving early keeps the change count still, which spares a needless rehash of an unchanged
    // mesh.
    if (blendShapes_.empty()) {
        return;
    }
    blendShapes_.clear();
    blendShapesDirty_ = true;
    ++changeCount_;
}

// Looks at the channel ranges only; blend shape changes are kept in blendShapesDirty_.
bool Mesh::isDirty() const {
    return std::any_of(std::begin(dirty_), std::end(dirty_), [](const MeshDirtyRange& r) { return !r.empty(); });
}

// Leaves the change count alone, so whoever compares counts still notices edits made before this
// call.
void Mesh::clearDirty() {
    for (MeshDirtyRange& range : dirty_) {
        range = {};
    }
    blendShapesDirty_ = false;
}

// Sizes are read from the vectors as they are now, so call this after the data is in place.
void Mesh::markAllDirty() {
    ++changeCount_;
    boundsStale_ = true;
    dirty_[static_cast<int>(MeshChannel::Vertices)] = {0, vertexCount()};
    dirty_[static_cast<int>(MeshChannel::Normals)] = {0, static_cast<int>(normals_.size())};
    dirty_[static_cast<int>(MeshChannel::Colors)] = {0, static_cast<int>(colors_.size())};
    dirty_[static_cast<int>(MeshChannel::Uv)] = {0, static_cast<int>(uv_.size())};
    dirty_[static_cast<int>(MeshChannel::Triangles)] = {0, static_cast<int>(triangles_.size())};
    blendShapesDirty_ = true;
    static_assert(kChannelCount == sizeof(dirty_) / sizeof(dirty_[0]));
}

} // namespace platform
