#include "activities/detail/SoftBody.h"

#include "activities/detail/Simd.h"

#include <cassert>
#include <cstddef>

namespace slime::detail {

namespace {

using platform::Vector3;

std::size_t padded(int n) {
    const auto block = static_cast<std::size_t>(kSoftBodyBlock);
    return (static_cast<std::size_t>(n) + block - 1) / block * block;
}

// Squared distance below which a vertex counts as sitting on the pushed point (|v| <= 1e-5).
constexpr float kCoincident2 = 1e-10f;
#if !defined(__SSE__)
// Velocities smaller than this are zero: a slime at rest would otherwise decay through subnormal
// floats, which cost a hundred times more per operation, for seconds after every press. On x86 the
// passes run with SubnormalsAsZero instead.
constexpr float kTinyMotion = 1e-30f;
#endif

struct Arrays {
    float *px, *py, *pz, *vx, *vy, *vz;
    const float *ox, *oy, *oz, *nx, *ny, *nz;
    std::size_t padded;
};

// Each pass is a template over the vector type, built once for the baseline and once for AVX2.

template <class F>
[[gnu::always_inline]] inline float springPass(const Arrays& a, float dt, const SpringParams& p) {
    using namespace simd;
    // (position - rest) * scale * springForce * dt, with the three factors taken as one.
    const F pull = splat<F>(p.uniformScale * p.springForce * dt);
    const F keep = splat<F>(1.0f - p.damping * dt);
    const F move = splat<F>(dt / p.uniformScale);
    F deepest{};
    for (std::size_t i = 0; i < a.padded; i += kLanesOf<F>) {
        const F rx = load<F>(a.ox + i), ry = load<F>(a.oy + i), rz = load<F>(a.oz + i);
        F x = load<F>(a.px + i), y = load<F>(a.py + i), z = load<F>(a.pz + i);
        F ux = (load<F>(a.vx + i) - (x - rx) * pull) * keep;
        F uy = (load<F>(a.vy + i) - (y - ry) * pull) * keep;
        F uz = (load<F>(a.vz + i) - (z - rz) * pull) * keep;
#if !defined(__SSE__)
        // Where SubnormalsAsZero cannot flush them, tiny velocities are dropped here.
        const F tiny = splat<F>(kTinyMotion);
        ux = keepIf<F>(abs(ux) >= tiny, ux);
        uy = keepIf<F>(abs(uy) >= tiny, uy);
        uz = keepIf<F>(abs(uz) >= tiny, uz);
#endif
        x += ux * move;
        y += uy * move;
        z += uz * move;
        store(a.vx + i, ux);
        store(a.vy + i, uy);
        store(a.vz + i, uz);
        store(a.px + i, x);
        store(a.py + i, y);
        store(a.pz + i, z);
        deepest =
            max(deepest, (rx - x) * load<F>(a.nx + i) + (ry - y) * load<F>(a.ny + i) + (rz - z) * load<F>(a.nz + i));
    }
    // In the object's units: the scale's size, whatever its sign (a mirrored slime dents inward too).
    return maxLane(deepest) * (p.uniformScale < 0.0f ? -p.uniformScale : p.uniformScale);
}

template <class F>
[[gnu::always_inline]] inline void copyPass(const Arrays& a) {
    using namespace simd;
    // Positions and velocities are written whole, so their cache lines are fetched as the step's are;
    // rest positions and normals are read as the step reads them.
    for (std::size_t i = 0; i < a.padded; i += kLanesOf<F>) {
        store(a.px + i, load<F>(a.ox + i));
        store(a.py + i, load<F>(a.oy + i));
        store(a.pz + i, load<F>(a.oz + i));
        store(a.vx + i, load<F>(a.nx + i));
        store(a.vy + i, load<F>(a.ny + i));
        store(a.vz + i, load<F>(a.nz + i));
    }
}

template <class F>
[[gnu::always_inline]] inline void driftPass(const Arrays& a, float dt) {
    using namespace simd;
    const F step = splat<F>(dt);
    for (std::size_t i = 0; i < a.padded; i += kLanesOf<F>) {
        store(a.px + i, load<F>(a.px + i) + load<F>(a.vx + i) * step);
        store(a.py + i, load<F>(a.py + i) + load<F>(a.vy + i) * step);
        store(a.pz + i, load<F>(a.pz + i) + load<F>(a.vz + i) * step);
    }
}

// Over whole blocks [0, end) only; the caller pushes the last few real vertices one by one, so the
// padding keeps its zero velocity.
template <class F>
[[gnu::always_inline]] inline void pushPass(const Arrays& a, std::size_t end, Vector3 point, float impulse,
                                            float scale) {
    using namespace simd;
    const F cx = splat<F>(point.x), cy = splat<F>(point.y), cz = splat<F>(point.z);
    const F s = splat<F>(scale);
    const F j = splat<F>(impulse);
    const F coincident = splat<F>(kCoincident2);
    for (std::size_t i = 0; i < end; i += kLanesOf<F>) {
        const F dx = (load<F>(a.px + i) - cx) * s;
        const F dy = (load<F>(a.py + i) - cy) * s;
        const F dz = (load<F>(a.pz + i) - cz) * s;
        const F d2 = dx * dx + dy * dy + dz * dz;
        const F along = keepIf<F>(d2 > coincident, j / (1.0f + d2) * reciprocalSqrt(d2));
        store(a.vx + i, load<F>(a.vx + i) + dx * along);
        store(a.vy + i, load<F>(a.vy + i) + dy * along);
        store(a.vz + i, load<F>(a.vz + i) + dz * along);
    }
}

float springBaseline(const Arrays& a, float dt, const SpringParams& p) {
    return springPass<simd::F4>(a, dt, p);
}
void copyBaseline(const Arrays& a) {
    copyPass<simd::F4>(a);
}
void driftBaseline(const Arrays& a, float dt) {
    driftPass<simd::F4>(a, dt);
}
void pushBaseline(const Arrays& a, std::size_t end, Vector3 point, float impulse, float scale) {
    pushPass<simd::F4>(a, end, point, impulse, scale);
}

#if SLIME_SOFTBODY_AVX2
[[gnu::target("avx2")]] float springWide(const Arrays& a, float dt, const SpringParams& p) {
    return springPass<simd::F8>(a, dt, p);
}
[[gnu::target("avx2")]] void copyWide(const Arrays& a) {
    copyPass<simd::F8>(a);
}
[[gnu::target("avx2")]] void driftWide(const Arrays& a, float dt) {
    driftPass<simd::F8>(a, dt);
}
[[gnu::target("avx2")]] void pushWide(const Arrays& a, std::size_t end, Vector3 point, float impulse, float scale) {
    pushPass<simd::F8>(a, end, point, impulse, scale);
}
#endif

// The wide build where it runs, else the baseline.
#if SLIME_SOFTBODY_AVX2
#define SLIME_SOFTBODY_DISPATCH(wide, baseline, ...) (simd::wideVectors() ? wide(__VA_ARGS__) : baseline(__VA_ARGS__))
#else
#define SLIME_SOFTBODY_DISPATCH(wide, baseline, ...) baseline(__VA_ARGS__)
#endif

} // namespace

namespace simd {

namespace {
bool detectWide() {
#if SLIME_SOFTBODY_AVX2
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
bool gWide = detectWide();
} // namespace

bool wideVectors() {
    return gWide;
}
void setWideVectors(bool wide) {
    gWide = wide && detectWide();
}

} // namespace simd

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
    normals_.build(mesh);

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

namespace {

Arrays arrays(Vector3Soa& pos, Vector3Soa& vel, const Vector3Soa& rest, const Vector3Soa& normal) {
    return {pos.x.data(),    pos.y.data(),    pos.z.data(),  vel.x.data(),  vel.y.data(),
            vel.z.data(),    rest.x.data(),   rest.y.data(), rest.z.data(), normal.x.data(),
            normal.y.data(), normal.z.data(), pos.x.size()};
}

} // namespace

void SoftBody::springStep(float dt, const SpringParams& p) {
    const simd::SubnormalsAsZero flush;
    const Arrays a = arrays(pos_, vel_, rest_, restNormal_);
    dent_ = SLIME_SOFTBODY_DISPATCH(springWide, springBaseline, a, dt, p);
}

void SoftBody::copyPass() {
    const simd::SubnormalsAsZero flush;
    const Arrays a = arrays(pos_, vel_, rest_, restNormal_);
    SLIME_SOFTBODY_DISPATCH(copyWide, copyBaseline, a);
}

void SoftBody::drift(float dt) {
    const simd::SubnormalsAsZero flush;
    const Arrays a = arrays(pos_, vel_, rest_, restNormal_);
    SLIME_SOFTBODY_DISPATCH(driftWide, driftBaseline, a, dt);
}

void SoftBody::push(Vector3 point, float force, float dt, float scale) {
    const simd::SubnormalsAsZero flush;
    const Arrays a = arrays(pos_, vel_, rest_, restNormal_);
    const auto n = static_cast<std::size_t>(count_);
    const std::size_t blocks = n / kSoftBodyBlock * kSoftBodyBlock;
    SLIME_SOFTBODY_DISPATCH(pushWide, pushBaseline, a, blocks, point, force * dt, scale);
    for (std::size_t i = blocks; i < n; ++i) {
        pushVertex(static_cast<int>(i), point, force, dt, scale);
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

void SoftBody::pushVertex(int i, Vector3 point, float force, float dt, float scale) {
    assert(i >= 0 && i < count_);
    const auto k = static_cast<std::size_t>(i);
    const Vector3 v = (pos_.at(k) - point) * scale;
    const float d2 = v.sqrMagnitude();
    const float along = d2 > kCoincident2 ? force * dt / (1.0f + d2) * simd::reciprocalSqrt(d2) : 0.0f;
    vel_.set(k, vel_.at(k) + v * along);
}

void SoftBody::write(platform::Mesh& mesh) {
    assert(mesh.vertexCount() == count_);
    if (count_ == 0) {
        return;
    }
    const std::span<Vector3> vertices = mesh.editVertices(0, count_);
    const auto n = static_cast<std::size_t>(count_);
    Vector3* out = vertices.data();
    const float* px = pos_.x.data();
    const float* py = pos_.y.data();
    const float* pz = pos_.z.data();
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = {px[i], py[i], pz[i]};
    }
    computeNormals(mesh.editNormals(0, count_).data());
}

void SoftBody::computeNormals(Vector3* out) {
    normals_.compute(pos_.x.data(), pos_.y.data(), pos_.z.data(), out);
}

} // namespace slime::detail
