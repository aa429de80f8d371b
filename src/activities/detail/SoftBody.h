#pragma once

// The state and maths every vertex-spring deformer shares: rest positions, current positions and
// velocities of a mesh's vertices, kept as structure of arrays (one float array per axis, padded to a
// whole number of SIMD blocks), so the per-frame passes run straight through memory and vectorise.
// The deformer components own one SoftBody each and differ only in which passes they call.
//
// A SoftBody is built once from a mesh (build); from then on nothing is allocated. write() puts the
// current positions into the mesh through its edit views (so the renderer uploads the dirty ranges)
// and recomputes smooth normals from a triangle adjacency made at build time (SmoothNormals.h).
//
// The dent: every spring step records the deepest inward displacement along the rest normals (local
// units, scaled like the displacement), so haptics can ask how deep the slime is pressed in without
// another pass over the vertices.

#include "activities/detail/SmoothNormals.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace slime::detail {

/// Floats per SIMD block: arrays are padded to a multiple of this, the padding stays at zero.
inline constexpr int kSoftBodyBlock = 16;

/// One axis-per-array set of 3-vectors.
struct Vector3Soa {
    std::vector<float> x, y, z;
    void resize(std::size_t n) {
        x.assign(n, 0.0f);
        y.assign(n, 0.0f);
        z.assign(n, 0.0f);
    }
    platform::Vector3 at(std::size_t i) const {
        assert(i < x.size());
        return {x[i], y[i], z[i]};
    }
    void set(std::size_t i, platform::Vector3 v) {
        assert(i < x.size());
        x[i] = v.x;
        y[i] = v.y;
        z[i] = v.z;
    }
};

/// The springs' numbers for one step.
struct SpringParams {
    float springForce = 20.0f;
    float damping = 5.0f;
    float uniformScale = 1.0f;
};

class SoftBody {
public:
    /// Copies the mesh's positions as rest and current positions, zero velocities, and prepares the
    /// normal computation from its triangles. Any earlier state is replaced.
    void build(const platform::Mesh& mesh);
    /// True once build() ran.
    bool built() const { return count_ > 0 || builtEmpty_; }
    /// Vertices of the mesh it was built from.
    int vertexCount() const { return count_; }

    platform::Vector3 original(int i) const { return rest_.at(static_cast<std::size_t>(i)); }
    platform::Vector3 displaced(int i) const { return pos_.at(static_cast<std::size_t>(i)); }
    platform::Vector3 velocity(int i) const { return vel_.at(static_cast<std::size_t>(i)); }
    /// Sets a current position (tests and tools); the dent is refreshed by the next spring step.
    void setDisplaced(int i, platform::Vector3 p) { pos_.set(static_cast<std::size_t>(i), p); }
    void setVelocity(int i, platform::Vector3 v) { vel_.set(static_cast<std::size_t>(i), v); }

    /// One spring-and-damping step of every vertex toward its rest position (the deformer step).
    void springStep(float dt, const SpringParams& p);
    /// The same step for vertex i alone.
    void springVertex(int i, float dt, const SpringParams& p);
    /// Moves every vertex by its velocity (no spring, no damping).
    void drift(float dt);
    /// Pushes every vertex away from `point` (the body's space): velocity += dir * force / (1 + |v|^2) * dt
    /// with v = (position - point) * scale; a vertex within 1e-5 of the point gets nothing.
    void push(platform::Vector3 point, float force, float dt, float scale);
    /// The same push for vertex i alone.
    void pushVertex(int i, platform::Vector3 point, float force, float dt, float scale);

    /// The memory floor of springStep, for measuring it: the same arrays read and the same written in
    /// one pass, with plain copies instead of arithmetic. Leaves the body in a meaningless state.
    void copyPass();

    /// Deepest inward displacement along the rest normals found by the last spring step (>= 0).
    float dentDepth() const { return dent_; }

    /// Writes the current positions into the mesh (one pass, through editVertices) and recomputes its
    /// smooth normals (through editNormals). The mesh must be the one built from (same vertex count).
    void write(platform::Mesh& mesh);
    /// Recomputes smooth normals of the current positions into `out` (one per vertex): the
    /// normalised, area-weighted sum of the face normals, (0, 1, 0) for a vertex in no triangle.
    void computeNormals(platform::Vector3* out);

private:
    int count_ = 0;
    bool builtEmpty_ = false;
    Vector3Soa rest_, pos_, vel_, restNormal_;
    float dent_ = 0.0f;

    SmoothNormals normals_;
};

} // namespace slime::detail
