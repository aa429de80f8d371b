#include "activities/detail/SmoothNormals.h"

#include "activities/detail/Simd.h"

#include <algorithm>
#include <cstddef>

namespace slime::detail {

namespace {

using platform::Vector3;

// Runs shorter than this are not worth a vector block.
constexpr int kMinRun = 8;

// Squared length under which a normal sum counts as zero (Vector3::normalized's 1e-5, squared).
constexpr float kZero2 = 1e-10f;

struct Positions {
    const float* x;
    const float* y;
    const float* z;
};

// One vertex from its own corner list; the same arithmetic, in the same order, as a lane of
// computeBlock.
void computeOne(const Positions& p, int v, const std::int32_t* start, const std::int32_t* pairs, Vector3* out) {
    const auto i = static_cast<std::size_t>(v);
    const float cx = p.x[i], cy = p.y[i], cz = p.z[i];
    float sx = 0.0f, sy = 0.0f, sz = 0.0f;
    for (std::int32_t k = start[i]; k < start[i + 1]; ++k) {
        const auto a = static_cast<std::size_t>(pairs[2 * k]);
        const auto b = static_cast<std::size_t>(pairs[2 * k + 1]);
        const float ax = p.x[a] - cx, ay = p.y[a] - cy, az = p.z[a] - cz;
        const float bx = p.x[b] - cx, by = p.y[b] - cy, bz = p.z[b] - cz;
        sx += ay * bz - az * by;
        sy += az * bx - ax * bz;
        sz += ax * by - ay * bx;
    }
    const float len2 = sx * sx + sy * sy + sz * sz;
    if (len2 < kZero2) {
        out[i] = Vector3::up();
        return;
    }
    const float r = simd::reciprocalSqrt(len2);
    out[i] = {sx * r, sy * r, sz * r};
}

// A block of lanes of consecutive vertices from i on, all with the corner offsets `offsets`.
template <class F>
[[gnu::always_inline]] inline void computeBlock(const Positions& p, std::size_t i, const std::int32_t* offsets,
                                                int pairCount, Vector3* out) {
    using namespace simd;
    const F cx = load<F>(p.x + i), cy = load<F>(p.y + i), cz = load<F>(p.z + i);
    F sx{}, sy{}, sz{};
    for (int k = 0; k < pairCount; ++k) {
        const std::size_t a = i + static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offsets[2 * k]));
        const std::size_t b = i + static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offsets[2 * k + 1]));
        const F ax = load<F>(p.x + a) - cx, ay = load<F>(p.y + a) - cy, az = load<F>(p.z + a) - cz;
        const F bx = load<F>(p.x + b) - cx, by = load<F>(p.y + b) - cy, bz = load<F>(p.z + b) - cz;
        sx += ay * bz - az * by;
        sy += az * bx - ax * bz;
        sz += ax * by - ay * bx;
    }
    const F len2 = sx * sx + sy * sy + sz * sz;
    const F r = reciprocalSqrt(len2);
    const auto zero = len2 < kZero2;
    const F nx = keepIf<F>(~zero, sx * r);
    const F ny = zero ? splat<F>(1.0f) : sy * r;
    const F nz = keepIf<F>(~zero, sz * r);
    // Lanes out through memory: reading single floats back from a store is cheaper than pulling
    // each lane out of a register.
    alignas(sizeof(F)) float tx[kLanesOf<F>], ty[kLanesOf<F>], tz[kLanesOf<F>];
    store(tx, nx);
    store(ty, ny);
    store(tz, nz);
    for (int k = 0; k < kLanesOf<F>; ++k) {
        out[i + static_cast<std::size_t>(k)] = {tx[k], ty[k], tz[k]};
    }
}

struct Layout {
    const std::int32_t* start;
    const std::int32_t* pairs;
    const std::int32_t* runs; ///< four ints per run: first, count, pairFirst, pairCount
    std::size_t runCount;
    const std::int32_t* offsets;
    const std::int32_t* singles;
    std::size_t singleCount;
};

template <class F>
[[gnu::always_inline]] inline void computeAll(const Layout& l, const Positions& p, Vector3* out) {
    constexpr int kW = simd::kLanesOf<F>;
    for (std::size_t k = 0; k < l.singleCount; ++k) {
        computeOne(p, l.singles[k], l.start, l.pairs, out);
    }
    for (std::size_t r = 0; r < l.runCount; ++r) {
        const std::int32_t* run = l.runs + 4 * r;
        const std::int32_t* offsets = l.offsets + 2 * run[2];
        const int end = run[0] + run[1];
        int v = run[0];
        for (; v + kW <= end; v += kW) {
            computeBlock<F>(p, static_cast<std::size_t>(v), offsets, run[3], out);
        }
        if (v < end) {
            // The last block ends with the run and overlaps the one before; the overlap is computed
            // twice to the same floats.
            computeBlock<F>(p, static_cast<std::size_t>(end - kW), offsets, run[3], out);
        }
    }
}

void computeBaseline(const Layout& l, const Positions& p, Vector3* out) {
    computeAll<simd::F4>(l, p, out);
}

#if SLIME_SOFTBODY_AVX2
[[gnu::target("avx2")]] void computeWide(const Layout& l, const Positions& p, Vector3* out) {
    computeAll<simd::F8>(l, p, out);
}
#endif

} // namespace

void SmoothNormals::build(const platform::Mesh& mesh) {
    count_ = mesh.vertexCount();
    const auto n = static_cast<std::size_t>(count_);
    const std::vector<int>& tris = mesh.triangles();

    // Each triangle (i0, i1, i2) gives i0 the pair (i1, i2), i1 (i2, i0) and i2 (i0, i1): the winding
    // kept, so cross(a - v, b - v) is the face normal from every corner. Pairs go in triangle order.
    pairStart_.assign(n + 1, 0);
    for (const int corner : tris) {
        ++pairStart_[static_cast<std::size_t>(corner) + 1];
    }
    for (std::size_t v = 0; v < n; ++v) {
        pairStart_[v + 1] += pairStart_[v];
    }
    pairs_.assign(2 * tris.size(), 0);
    std::vector<std::int32_t> fill(pairStart_.begin(), pairStart_.end() - 1);
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            const auto v = static_cast<std::size_t>(tris[t + c]);
            const auto slot = 2 * static_cast<std::size_t>(fill[v]++);
            pairs_[slot] = tris[t + (c + 1) % 3];
            pairs_[slot + 1] = tris[t + (c + 2) % 3];
        }
    }

    // Runs of consecutive vertices whose pairs sit at the same offsets.
    runs_.clear();
    runOffsets_.clear();
    singles_.clear();
    inRuns_ = 0;
    const auto sameOffsets = [this](int v, int w) {
        const std::int32_t nv = pairStart_[static_cast<std::size_t>(v) + 1] - pairStart_[static_cast<std::size_t>(v)];
        const std::int32_t nw = pairStart_[static_cast<std::size_t>(w) + 1] - pairStart_[static_cast<std::size_t>(w)];
        if (nv != nw || nv == 0) {
            return false;
        }
        const std::int32_t* pv = pairs_.data() + 2 * pairStart_[static_cast<std::size_t>(v)];
        const std::int32_t* pw = pairs_.data() + 2 * pairStart_[static_cast<std::size_t>(w)];
        for (std::int32_t k = 0; k < 2 * nv; ++k) {
            if (pv[k] - v != pw[k] - w) {
                return false;
            }
        }
        return true;
    };
    for (int v = 0; v < count_;) {
        int w = v + 1;
        while (w < count_ && sameOffsets(v, w)) {
            ++w;
        }
        if (w - v >= kMinRun) {
            const std::int32_t first = pairStart_[static_cast<std::size_t>(v)];
            const std::int32_t pairCount = pairStart_[static_cast<std::size_t>(v) + 1] - first;
            runs_.insert(runs_.end(), {v, w - v, static_cast<std::int32_t>(runOffsets_.size() / 2), pairCount});
            for (std::int32_t k = 0; k < 2 * pairCount; ++k) {
                runOffsets_.push_back(pairs_[static_cast<std::size_t>(2 * first + k)] - v);
            }
            inRuns_ += w - v;
        } else {
            for (int k = v; k < w; ++k) {
                singles_.push_back(k);
            }
        }
        v = w;
    }
}

void SmoothNormals::compute(const float* px, const float* py, const float* pz, Vector3* out) const {
    const simd::SubnormalsAsZero flush;
    const Layout layout{pairStart_.data(),  pairs_.data(),   runs_.data(),   runs_.size() / 4,
                        runOffsets_.data(), singles_.data(), singles_.size()};
    const Positions soa{px, py, pz};
#if SLIME_SOFTBODY_AVX2
    if (simd::wideVectors()) {
        computeWide(layout, soa, out);
        return;
    }
#endif
    computeBaseline(layout, soa, out);
}

} // namespace slime::detail
