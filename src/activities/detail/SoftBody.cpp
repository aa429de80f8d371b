#include "activities/detail/SoftBody.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const std::size_t faces = corners_.size() / 3;
    faceNormal_.assign(faces, Float4{});
    pos4_.assign(static_cast<std::size_t>(count_), Float4{});

    // Each vertex's triangles, as one flat list indexed by a prefix sum (no per-vertex allocation).
    faceStart_.assign(static_cast<std::size_t>(count_) + 1, 0);
    for (const std::int32_t corner : corners_) {
        ++faceStart_[static_cast<std::size_t>(corner) + 1];
    }
    for (std::size_t v = 0; v < static_cast<std::size_t>(count_); ++v) {
        faceStart_[v + 1] += faceStart_[v];
    }
    vertexFaces_.assign(corners_.size(), 0);
    std::vector<std::int32_t> fill(faceStart_.begin(), faceStart_.end() - 1);
    for (std::size_t c = 0; c < corners_.size(); ++c) {
        const auto v = static_cast<std::size_t>(corners_[c]);
        vertexFaces_[static_cast<std::size_t>(fill[v]++)] = static_cast<std::int32_t>(c / 3);
    }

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
    const std::size_t n = padded(count_);
    const float pull = p.springForce * dt;
    const float keep = 1.0f - p.damping * dt;
    const float move = dt / p.uniformScale;
    const float scale = p.uniformScale;
    float* __restrict px = pos_.x.data();
    float* __restrict py = pos_.y.data();
    float* __restrict pz = pos_.z.data();
    float* __restrict vx = vel_.x.data();
    float* __restrict vy = vel_.y.data();
    float* __restrict vz = vel_.z.data();
    const float* __restrict ox = rest_.x.data();
    const float* __restrict oy = rest_.y.data();
    const float* __restrict oz = rest_.z.data();
    const float* __restrict nx = restNormal_.x.data();
    const float* __restrict ny = restNormal_.y.data();
    const float* __restrict nz = restNormal_.z.data();
    // One running maximum per lane of a block, so the reduction vectorises without reassociation.
    float deepest[kSoftBodyBlock] = {};
    for (std::size_t b = 0; b < n; b += kSoftBodyBlock) {
        for (std::size_t k = 0; k < kSoftBodyBlock; ++k) {
            const std::size_t i = b + k;
            const float ax = vx[i] - (px[i] - ox[i]) * scale * pull;
            const float ay = vy[i] - (py[i] - oy[i]) * scale * pull;
            const float az = vz[i] - (pz[i] - oz[i]) * scale * pull;
            vx[i] = ax * keep;
            vy[i] = ay * keep;
            vz[i] = az * keep;
            px[i] += vx[i] * move;
            py[i] += vy[i] * move;
            pz[i] += vz[i] * move;
            const float inward = -((px[i] - ox[i]) * nx[i] + (py[i] - oy[i]) * ny[i] + (pz[i] - oz[i]) * nz[i]) * scale;
            deepest[k] = inward > deepest[k] ? inward : deepest[k];
        }
    }
    dent_ = *std::max_element(std::begin(deepest), std::end(deepest));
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
    const std::size_t n = padded(count_);
    float* __restrict px = pos_.x.data();
    float* __restrict py = pos_.y.data();
    float* __restrict pz = pos_.z.data();
    const float* __restrict vx = vel_.x.data();
    const float* __restrict vy = vel_.y.data();
    const float* __restrict vz = vel_.z.data();
    for (std::size_t i = 0; i < n; ++i) {
        px[i] += vx[i] * dt;
        py[i] += vy[i] * dt;
        pz[i] += vz[i] * dt;
    }
}

void SoftBody::push(Vector3 point, float force, float dt, float scale) {
    // Only real vertices: the padding must keep its zero velocity.
    const std::size_t n = static_cast<std::size_t>(count_);
    const float* __restrict px = pos_.x.data();
    const float* __restrict py = pos_.y.data();
    const float* __restrict pz = pos_.z.data();
    float* __restrict vx = vel_.x.data();
    float* __restrict vy = vel_.y.data();
    float* __restrict vz = vel_.z.data();
    const float impulse = force * dt;
    for (std::size_t i = 0; i < n; ++i) {
        const float dx = (px[i] - point.x) * scale;
        const float dy = (py[i] - point.y) * scale;
        const float dz = (pz[i] - point.z) * scale;
        const float d2 = dx * dx + dy * dy + dz * dz;
        const float along = d2 > kCoincident2 ? impulse / (1.0f + d2) * reciprocalSqrt(d2) : 0.0f;
        vx[i] += dx * along;
        vy[i] += dy * along;
        vz[i] += dz * along;
    }
}

void SoftBody::pushVertex(int i, Vector3 point, float force, float dt, float scale) {
    assert(i >= 0 && i < count_);
    const auto k = static_cast<std::size_t>(i);
    const Vector3 v = (pos_.at(k) - point) * scale;
    const float d2 = v.sqrMagnitude();
    const float along = d2 > kCoincident2 ? force / (1.0f + d2) * dt * reciprocalSqrt(d2) : 0.0f;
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
    const std::size_t faces = faceNormal_.size();
    const std::size_t n = static_cast<std::size_t>(count_);
    const std::int32_t* corners = corners_.data();
    const Float4* pos = pos4_.data();
    Float4* face = faceNormal_.data();
    const std::int32_t* start = faceStart_.data();
    const std::int32_t* list = vertexFaces_.data();
#if defined(__SSE2__)
    // Positions and face normals are 16-byte float4s, so one load fetches a corner and the cross
    // product is three shuffles: a x b = (a * b.yzx - a.yzx * b).yzx.
    constexpr int kYzx = _MM_SHUFFLE(3, 0, 2, 1);
    for (std::size_t t = 0; t < faces; ++t) {
        const __m128 a = _mm_load_ps(pos[corners[3 * t]].v);
        const __m128 e1 = _mm_sub_ps(_mm_load_ps(pos[corners[3 * t + 1]].v), a);
        const __m128 e2 = _mm_sub_ps(_mm_load_ps(pos[corners[3 * t + 2]].v), a);
        const __m128 c =
            _mm_sub_ps(_mm_mul_ps(e1, _mm_shuffle_ps(e2, e2, kYzx)), _mm_mul_ps(_mm_shuffle_ps(e1, e1, kYzx), e2));
        _mm_store_ps(face[t].v, _mm_shuffle_ps(c, c, kYzx));
    }
    for (std::size_t v = 0; v < n; ++v) {
        __m128 sum = _mm_setzero_ps();
        for (std::int32_t k = start[v]; k < start[v + 1]; ++k) {
            sum = _mm_add_ps(sum, _mm_load_ps(face[list[k]].v));
        }
        alignas(16) float s[4];
        _mm_store_ps(s, sum);
        const float len2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
        if (len2 < 1e-10f) {
            out[v] = Vector3::up();
            continue;
        }
        const float r = reciprocalSqrt(len2);
        out[v] = {s[0] * r, s[1] * r, s[2] * r};
    }
#else
    for (std::size_t t = 0; t < faces; ++t) {
        const Float4& a = pos[corners[3 * t]];
        const Float4& b = pos[corners[3 * t + 1]];
        const Float4& c = pos[corners[3 * t + 2]];
        const Vector3 f = Vector3::cross({b.v[0] - a.v[0], b.v[1] - a.v[1], b.v[2] - a.v[2]},
                                         {c.v[0] - a.v[0], c.v[1] - a.v[1], c.v[2] - a.v[2]});
        face[t] = {f.x, f.y, f.z, 0.0f};
    }
    for (std::size_t v = 0; v < n; ++v) {
        float s[3] = {0.0f, 0.0f, 0.0f};
        for (std::int32_t k = start[v]; k < start[v + 1]; ++k) {
            for (int axis = 0; axis < 3; ++axis) {
                s[axis] += face[list[k]].v[axis];
            }
        }
        const float len2 = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
        if (len2 < 1e-10f) {
            out[v] = Vector3::up();
            continue;
        }
        const float r = reciprocalSqrt(len2);
        out[v] = {s[0] * r, s[1] * r, s[2] * r};
    }
#endif
}

} // namespace slime::detail
