#pragma once

// Builds a tube mesh around a Spline (see Spline.h for the kit as a whole) and keeps it up to date
// incrementally: a change at point i can only move the curve from segment i - 2 on (i - 1 for linear
// splines), so the builder drops the rings from there to the end and appends new ones, leaving the
// vertices before it, and their upload, alone.
//
// Layout, which tests and the renderer may rely on: with caps, the start cap's (sides + 1) vertices
// (centre first) come first, then the rings of (sides + 1) vertices each (the seam vertex repeated for
// the uv), then the end cap's (sides + 1); the index list has the start cap's triangles, the strips
// between consecutive rings, then the end cap's. A spline of n >= 2 points has
// (n - 1) x samplesPerSegment + 1 rings; with fewer points the mesh is empty.

#include "platform/kits/Spline.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace platform {

class Mesh;

/// Shape settings of a tube; each ring's radius is the curve's size there times sizeScale.
struct TubeDef {
    int sides = 8;             ///< at least 3
    int samplesPerSegment = 4; ///< rings per segment, at least 1
    float sizeScale = 1.0f;
    bool caps = true;             ///< close both ends with a flat disc
    float uvPerUnitLength = 1.0f; ///< v advances this much per unit of length along the tube
};

class TubeMeshBuilder {
public:
    /// A builder with these settings (sides and samples must be at least 3 and 1; asserts).
    explicit TubeMeshBuilder(TubeDef def = {});

    /// The settings in use.
    const TubeDef& def() const { return def_; }
    /// New settings; the next update rebuilds fully.
    void setDef(TubeDef def);

    /// Brings `mesh` in line with `spline`, rebuilding only from the first changed point on. The mesh
    /// belongs to the builder: if anything else changed it, or it is another mesh, or `toMesh` (spline
    /// space to mesh space) changed, this is a full rebuild. Does nothing when nothing changed.
    void update(const Spline& spline, Mesh& mesh, const Matrix4x4& toMesh = Matrix4x4::identity());
    /// Rebuilds `mesh` from scratch.
    void rebuild(const Spline& spline, Mesh& mesh, const Matrix4x4& toMesh = Matrix4x4::identity());

    /// Rings of a tube over a spline of this many points.
    int ringCountFor(int pointCount) const;
    /// Vertices of a tube over a spline of this many points.
    int vertexCountFor(int pointCount) const;
    /// Triangles of a tube over a spline of this many points.
    int triangleCountFor(int pointCount) const;
    /// The segment the last update started rebuilding from (0 for a full rebuild; -1 before any, or when
    /// the last update had nothing to do).
    int lastRebuiltSegment() const { return lastRebuiltSegment_; }

private:
    void buildFrom(const Spline& spline, Mesh& mesh, int segment);
    void appendRings(const Spline& spline, int firstRing, int ringCount);
    void appendCap(const Spline& spline, bool atEnd);
    int firstAffectedSegment(const Spline& spline, int changedPoint) const;
    Vector3 toMeshPoint(Vector3 p) const;
    Vector3 toMeshDirection(Vector3 d) const;

    TubeDef def_;
    std::vector<float> cos_, sin_;
    Matrix4x4 toMesh_;
    bool toMeshIdentity_ = true;

    std::uint64_t builtRevision_ = 0;
    int builtRings_ = 0;
    std::uint64_t meshId_ = 0;
    std::uint64_t meshChange_ = 0;
    bool built_ = false;
    int lastRebuiltSegment_ = -1;
    std::vector<float> ringDistance_; ///< length along the tube at each built ring, for the uv

    // Scratch for the vertices and indices appended by one update.
    std::vector<Vector3> positions_, normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<int> indices_;
};

} // namespace platform
