#pragma once

// Smooth normals of a deforming mesh, recomputed every frame from positions kept as structure of
// arrays. Each vertex's normal is the normalised sum of cross(a - v, b - v) over its triangles (v, a,
// b) in winding order: twice each triangle's area along its face normal, so the same area-weighted
// normal as Mesh::recalculateNormals, (0, 1, 0) for a vertex in no triangle.
//
// The adjacency is made once: for every vertex, its triangles' other two corners. Where consecutive
// vertices see their neighbours at the same index offsets (the rows of a grid-built mesh, most of the
// slime dome), they form a run that is computed several vertices at a time with plain vector loads at
// those offsets, no gathers; every other vertex is computed on its own from its corner list, after
// the runs.

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace slime::detail {

class SmoothNormals {
public:
    /// Prepares the adjacency of the mesh's triangles for its vertex count.
    void build(const platform::Mesh& mesh);
    /// Writes one unit normal per vertex into out, from positions px, py, pz (one float per vertex,
    /// readable up to the next multiple of eight).
    void compute(const float* px, const float* py, const float* pz, platform::Vector3* out) const;
    /// Vertices computed in runs (the rest one by one); for the benchmark's report.
    int vertsInRuns() const { return inRuns_; }

private:
    int count_ = 0;
    int inRuns_ = 0;
    std::vector<std::int32_t> pairStart_;  ///< per vertex, into pairs_ (counted in pairs)
    std::vector<std::int32_t> pairs_;      ///< two corner indices per pair
    std::vector<std::int32_t> runs_;       ///< four ints per run: first vertex, count, first offset pair, pairs
    std::vector<std::int32_t> runOffsets_; ///< two corner offsets from the vertex per pair of each run
    std::vector<std::int32_t> singles_;    ///< the vertices in no run, in order
};

} // namespace slime::detail
