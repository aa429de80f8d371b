#include "activities/detail/SoftBody.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "activities/detail/Simd.h"

namespace slime::detail {

namespace {

using platform::Vector3;

std::size_t padded(int n) {
    const auto block = static_cast<std::size_t>(kSoftBodyBlock);
    return (static_cast<std::size_t>(n) + block - 1) / block * block;
}

// 1 / sqrt(x) for x > 0 to about 5e-6 relative: the classic estimate and two Newton steps. Plain float
// and integer operations, so the passes below stay vectorisable on every target; std::sqrt plus a
// division would be exact but twice the latency per lane.
inline float reciprocalSqrt(float x) {
    float y = std::bit_cast<float>(0x5f375a86u - (std::bit_cast<std::uint32_t>(x) >> 1));
    const float half = 0.5f * x;
    y = y * (1.5f - half * y * y);
    y = y * (1.5f - half * y * y);
    return y;
}

// Squared distance below which a vertex counts as sitting on the pushed point (|v| <= 1e-5).
constexpr float kCoincident2 = 1e-10f;
// Velocities and coordinates smaller than this are flushed to zero (see springStep).
constexpr float kTinyMotion = 1e-30f;

} // namespace

void SoftBody::build(const platform::Mesh& mesh) {
    count_ = mesh.vertexCount();
    builtEmpty_ = count_ == 0;
    const std::size_t n = padded(count_);
    rest_.resize(n);
    pos_.resize(n);
    vel_.resize(n);
    restNormal_.resize(n);
    dent_ = 0.0f;
    for (int i = 0; i < count_; ++i) {
        const auto k = static_cast<std::size_t>(i);
        rest_.set(k, mesh.vertices()[k]);
        pos_.set(k, mesh.vertices()[k]);
    }

    const std::vector<int>& triangles = mesh.triangles();
    corners_.assign(triangles.begin(), triangles.end());
    pos4_.assign(static_cast<std::size_t>(count_), Float4{});

    sum4_.assign(static_cast<std::size_t>(count_), Float4{});

    // Rest normals for the dent: the mesh's own when it has them, otherwise computed from the rest shape.
    std::vector<Vector3> normals = mesh.normals();
    if (static_cast<int>(normals.size()) != count_) {
        normals.assign(static_cast<std::size_t>(count_), Vector3{});
        computeNormals(normals.data());
    }
    for (int i = 0; i < count_; ++i) {
        restNormal_.set(static_cast<std::size_t>(i), normals[static_cast<std::size_t>(i)]);
    }
}

void SoftBody::springStep(float dt, const SpringParams& p) {
    using namespace simd;
    const std::size_t n = padded(count_);
    const F4 pull = splat(p.springForce * dt);
    const F4 keep = splat(1.0f - p.damping * dt);
    const F4 move = splat(dt / p.uniformScale);
    const F4 scale = splat(p.uniformScale);
    // Motion below this is zero: a slime at rest would otherwise decay through subnormal floats,
    // which cost a hundred times more per operation, for seconds after every press.
    const F4 tiny = splat(kTinyMotion);
    float* px = pos_.x.data();
    float* py = pos_.y.data();
    float* pz = pos_.z.data();
    float* vx = vel_.x.data();
    float* vy = vel_.y.data();
    float* vz = vel_.z.data();
    const float* ox = rest_.x.data();
    const float* oy = rest_.y.data();
    const float* oz = rest_.z.data();
    const float* nx = restNormal_.x.data();
    const float* ny = restNormal_.y.data();
    const float* nz = restNormal_.z.data();
    F4 deepest = splat(0.0f);
    for (std::size_t i = 0; i < n; i += kLanes) {
        const F4 rx = load(ox + i), ry = load(oy + i), rz = load(oz + i);
        F4 x = load(px + i), y = load(py + i), z = load(pz + i);
        F4 ux = (load(vx + i) - (x - rx) * scale * pull) * keep;
        F4 uy = (load(vy + i) - (y - ry) * scale * pull) * keep;
        F4 uz = (load(vz + i) - (z - rz) * scale * pull) * keep;
        ux = keepIf(abs(ux) >= tiny, ux);
        uy = keepIf(abs(uy) >= tiny, uy);
        uz = keepIf(abs(uz) >= tiny, uz);
        x += ux * move;
        y += uy * move;
        z += uz * move;
        x = keepIf(abs(x) >= tiny, x);
        y = keepIf(abs(y) >= tiny, y);
        z = keepIf(abs(z) >= tiny, z);
        store(vx + i, ux);
        store(vy + i, uy);
        store(vz + i, uz);
        store(px + i, x);
        store(py + i, y);
        store(pz + i, z);
        const F4 inward = ((rx - x) * load(nx + i) + (ry - y) * load(ny + i) + (rz - z) * load(nz + i)) * scale;
        deepest = max(deepest, inward);
    }
    dent_ = maxLane(deepest);
}

void SoftBody::copyPass() {
    using namespace simd;
    const std::size_t n = padded(count_);
    float* px = pos_.x.data();
    float* py = pos_.y.data();
    float* pz = pos_.z.data();
    float* vx = vel_.x.data();
    float* vy = vel_.y.data();
    float* vz = vel_.z.data();
    const float* ox = rest_.x.data();
    const float* oy = rest_.y.data();
    const float* oz = rest_.z.data();
    const float* nx = restNormal_.x.data();
    const float* ny = restNormal_.y.data();
    const float* nz = restNormal_.z.data();
    // Positions and velocities are written whole, so their cache lines are fetched as the step's are;
    // rest positions and normals are read as the step reads them.
    for (std::size_t i = 0; i < n; i += kLanes) {
        store(px + i, load(ox + i));
        store(py + i, load(oy + i));
        store(pz + i, load(oz + i));
        store(vx + i, load(nx + i));
        store(vy + i, load(ny + i));
        store(vz + i, load(nz + i));
    }
}

void SoftBody::springVertex(int i, float dt, const SpringParams& p) {
    assert(i >= 0 && i < count_);
    const auto k = static_cast<std::size_t>(i);
    const Vector3 displacement = (pos_.at(k) - rest_.at(k)) * p.uniformScale;
    Vector3 v = vel_.at(k) - displacement * p.springForce * dt;
    v *= 1.0f - p.damping * dt;
    vel_.set(k, v);
    pos_.set(k, pos_.at(k) + v * (dt / p.uniformScale));
}

void SoftBody::drift(float dt) {
    using namespace simd;
    const std::size_t n = padded(count_);
    const F4 step = splat(dt);
    float* px = pos_.x.data();
    float* py = pos_.y.data();
    float* pz = pos_.z.data();
    const float* vx = vel_.x.data();
    const float* vy = vel_.y.data();
    const float* vz = vel_.z.data();
    for (std::size_t i = 0; i < n; i += kLanes) {
        store(px + i, load(px + i) + load(vx + i) * step);
        store(py + i, load(py + i) + load(vy + i) * step);
        store(pz + i, load(pz + i) + load(vz + i) * step);
    }
}

void SoftBody::push(Vector3 point, float force, float dt, float scale) {
    using namespace simd;
    // Whole blocks of real vertices here, the rest one by one: the padding keeps its zero velocity.
    const auto n = static_cast<std::size_t>(count_);
    const std::size_t blocks = n / kLanes * kLanes;
    const F4 cx = splat(point.x), cy = splat(point.y), cz = splat(point.z);
    const F4 s = splat(scale);
    const F4 impulse = splat(force * dt);
    const F4 coincident = splat(kCoincident2);
    const float* px = pos_.x.data();
    const float* py = pos_.y.data();
    const float* pz = pos_.z.data();
    float* vx = vel_.x.data();
    float* vy = vel_.y.data();
    float* vz = vel_.z.data();
    for (std::size_t i = 0; i < blocks; i += kLanes) {
        const F4 dx = (load(px + i) - cx) * s;
        const F4 dy = (load(py + i) - cy) * s;
        const F4 dz = (load(pz + i) - cz) * s;
        const F4 d2 = dx * dx + dy * dy + dz * dz;
        const F4 along = keepIf(d2 > coincident, impulse / (1.0f + d2) * reciprocalSqrt(d2));
        store(vx + i, load(vx + i) + dx * along);
        store(vy + i, load(vy + i) + dy * along);
        store(vz + i, load(vz + i) + dz * along);
    }
    for (std::size_t i = blocks; i < n; ++i) {
        pushVertex(static_cast<int>(i), point, force, dt, scale);
    }
}

void SoftBody::pushVertex(int i, Vector3 point, float force, float dt, float scale) {
    assert(i >= 0 && i < count_);
    const auto k = static_cast<std::size_t>(i);
    const Vector3 v = (pos_.at(k) - point) * scale;
    const float d2 = v.sqrMagnitude();
    const float along = d2 > kCoincident2 ? force * dt / (1.0f + d2) * reciprocalSqrt(d2) : 0.0f;
    vel_.set(k, vel_.at(k) + v * along);
}

void SoftBody::loadPositions() {
    const std::size_t n = static_cast<std::size_t>(count_);
    Float4* __restrict out = pos4_.data();
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = {pos_.x[i], pos_.y[i], pos_.z[i], 0.0f};
    }
}

void SoftBody::write(platform::Mesh& mesh) {
    assert(mesh.vertexCount() == count_);
    if (count_ == 0) {
        return;
    }
    const std::span<Vector3> vertices = mesh.editVertices(0, count_);
    const std::size_t n = static_cast<std::size_t>(count_);
    Vector3* __restrict out = vertices.data();
    Float4* __restrict out4 = pos4_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const float x = pos_.x[i], y = pos_.y[i], z = pos_.z[i];
        out[i] = {x, y, z};
        out4[i] = {x, y, z, 0.0f};
    }
    normalsFromLoaded(mesh.editNormals(0, count_).data());
}

void SoftBody::computeNormals(Vector3* out) {
    loadPositions();
    normalsFromLoaded(out);
}

void SoftBody::normalsFromLoaded(Vector3* out) {
    using simd::F4;
    const auto n = static_cast<std::size_t>(count_);
    const std::size_t faces = corners_.size() / 3;
    const std::int32_t* corners = corners_.data();
    const Float4* pos = pos4_.data();
    Float4* sums = sum4_.data();
    const auto at = [](const Float4& f) {
        F4 v;
        std::memcpy(&v, f.v, sizeof v);
        return v;
    };
    std::memset(static_cast<void*>(sums), 0, n * sizeof(Float4));
    // Each triangle adds its unnormalised face normal (twice its area along the normal, which weights
    // the sum by area) to its three corners. Positions and sums are float4s: one load per corner, and
    // the cross product is three shuffles: a x b = (a * b.yzx - a.yzx * b).yzx.
    for (std::size_t t = 0; t < faces; ++t) {
        const auto ia = static_cast<std::size_t>(corners[3 * t]);
        const auto ib = static_cast<std::size_t>(corners[3 * t + 1]);
        const auto ic = static_cast<std::size_t>(corners[3 * t + 2]);
        const F4 a = at(pos[ia]);
        const F4 e1 = at(pos[ib]) - a;
        const F4 e2 = at(pos[ic]) - a;
        const F4 c =
            e1 * __builtin_shufflevector(e2, e2, 1, 2, 0, 3) - __builtin_shufflevector(e1, e1, 1, 2, 0, 3) * e2;
        const F4 face = __builtin_shufflevector(c, c, 1, 2, 0, 3);
        for (const std::size_t corner : {ia, ib, ic}) {
            const F4 sum = at(sums[corner]) + face;
            std::memcpy(sums[corner].v, &sum, sizeof sum);
        }
    }
    for (std::size_t v = 0; v < n; ++v) {
        const float* s = sums[v].v;
        const float len2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
        if (len2 < 1e-10f) {
            out[v] = Vector3::up(); // in no triangle, or in collapsed ones only
            continue;
        }
        const float r = reciprocalSqrt(len2);
        out[v] = {s[0] * r, s[1] * r, s[2] * r};
    }
}

} // namespace slime::detail
