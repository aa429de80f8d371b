// No fused multiply-add anywhere in the passes: the AVX-512 pass could use it, and then a sheet would
// move differently on different CPUs (the four-, eight- and sixteen-lane passes agree bit for bit).
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

#include "activities/simulator/detail/SpringSheet.h"

#include "activities/detail/Simd.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

// The passes pass lane vectors only to always-inlined helpers (see activities/detail/Simd.h).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace slime::detail {
namespace {

using namespace simd;
constexpr int kLanes = 16; // the block the columns are padded to: the widest pass
using platform::Color;
using platform::Vector3;

constexpr int kLead = kLanes; // lets a column read the point below its first one
constexpr int kPerPointArrays = 11 + 3 * 4;

// A colour this close to where it is heading lands there. Without it a channel heading for 0 would
// shrink by a tenth a frame for some thousand frames, through subnormal floats (slow on most CPUs),
// and its column would be written to the mesh all that time; 1e-5 is far below one step of 8 bits.
constexpr float kColorSettle = 1e-5f;

enum AnchorKind { NoAnchor = 0, EdgeAnchor = 1, LooseAnchor = 2 };

// The pushes normalise with simd::reciprocalSqrt (two Newton steps, about 5e-6), where the sheet's
// one-step estimate would bend a push's direction by up to 0.2 percent.

// x, y and z lanes to (x, y, z) triples with two permutations per output vector, where the lanes are
// wide enough to pay (AVX2 and AVX-512) and the compiler has GCC's two-source shuffle. False when the
// caller should copy lane by lane (a partial block, four lanes, another compiler).
template <class V>
[[gnu::always_inline]] inline bool interleave(V x, V y, V z, Vector3* out, int n) {
#if defined(__GNUC__) && !defined(__clang__)
    constexpr int N = kLanesOf<V>;
    if constexpr (N >= 8) {
        if (n != N) {
            return false;
        }
        using M = MaskOf<V>;
        struct Masks {
            M first[3], second[3];
        };
        static const Masks masks = [] {
            Masks m{};
            for (int o = 0; o < 3; ++o) {
                for (int l = 0; l < N; ++l) {
                    const int e = o * N + l, k = e / 3, c = e % 3;
                    m.first[o][l] = c == 0 ? k : c == 1 ? N + k : 0;
                    m.second[o][l] = c == 2 ? N + k : l;
                }
            }
            return m;
        }();
        float* f = &out->x;
        for (int o = 0; o < 3; ++o) {
            store(f + o * N, __builtin_shuffle(__builtin_shuffle(x, y, masks.first[o]), z, masks.second[o]));
        }
        return true;
    }
#endif
    (void)x, (void)y, (void)z, (void)out, (void)n;
    return false;
}

// `count` zeros in `v` starting on a 64-byte boundary (a cache line, and one sixteen-lane vector):
// the vector allocator only promises 16 bytes, and a wide load or store that straddles two cache lines
// costs two.
float* alignedZeros(std::vector<float>& v, std::size_t count) {
    constexpr std::size_t kLine = 64 / sizeof(float);
    v.assign(count + kLine, 0.0f);
    const auto address = reinterpret_cast<std::uintptr_t>(v.data());
    return v.data() + (kLine - address / sizeof(float) % kLine) % kLine;
}

bool inRange(const ColumnRange& r, int x) {
    return x >= r.begin && x < r.end;
}

// The fraction is clamped: a tint factor above 1 lands on the colour instead of overshooting it, which
// would swing the target further out every frame a finger rests on the sheet.
void moveRgbToward(float* target, std::size_t plane, std::size_t i, Color color, float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    const float rgb[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        float& t = target[c * plane + i];
        t = f == 1.0f ? rgb[c] : t + (rgb[c] - t) * f;
    }
}

// Planar squared distance from (x, y) to a box; 0 inside.
float boxDistanceSquared(float x, float y, float minX, float maxX, float minY, float maxY) {
    const float ex = std::max({minX - x, 0.0f, x - maxX});
    const float ey = std::max({minY - y, 0.0f, y - maxY});
    return ex * ex + ey * ey;
}

} // namespace

float fastSqrt(float z) {
    if (z == 0.0f) {
        return 0.0f;
    }
    const float y = std::bit_cast<float>(0x5F375A86 - (std::bit_cast<std::int32_t>(z) >> 1));
    return z * y * (1.5f - 0.5f * z * y * y);
}

void SpringSheet::build(const SheetLayout& layout) {
    const bool usable = layout.width >= 1 && layout.height >= 1;
    width_ = usable ? layout.width : 0;
    height_ = usable ? layout.height : 0;
    stride_ = (height_ + kLanes - 1) / kLanes * kLanes;
    stiffness_ = layout.stiffness;
    springDamping_ = layout.springDamping;
    inverseMass_ = layout.mass > 0 ? 1.0f / layout.mass : inverseMass_;
    defaultDamping_ = layout.damping;

    const std::size_t n = static_cast<std::size_t>(width_) * stride_;
    const std::size_t each = kLead + n + kLanes;
    float* next = alignedZeros(store_, each * kPerPointArrays) + kLead;
    auto take = [&](std::size_t planes) {
        float* p = next;
        next += each * planes;
        return p;
    };
    px_ = take(1), py_ = take(1), pz_ = take(1);
    vx_ = take(1), vy_ = take(1), vz_ = take(1);
    ax_ = take(1), ay_ = take(1), az_ = take(1);
    damp_ = take(1), lastForce_ = take(1);
    plane_ = each;
    color_ = take(4), target_ = take(4), initial_ = take(4);
    stiff_.assign(n, 0);
    clamped_.assign(n, 0);
    clampedInColumn_.assign(width_, 0);
    awake_.assign(width_, 1);
    moved_.assign(width_, 0);
    wakeAll_ = true;
    busyRows_.assign(width_, RowRange{0, height_});
    revertRows_.assign(width_, RowRange{});
    boxMinX_.assign(width_, 0), boxMaxX_.assign(width_, 0), boxMinY_.assign(width_, 0), boxMaxY_.assign(width_, 0);
    pushed_ = {};

    const float scale = layout.scale;
    restX_.assign(width_, 0);
    restY_.assign(stride_, 0);
    rowValid_.assign(stride_, 0);
    std::fill_n(rowValid_.begin(), height_, 1.0f);
    for (int x = 0; x < width_; ++x) {
        restX_[x] = scale * static_cast<float>(x) - scale * static_cast<float>(width_) * 0.5f;
    }
    for (int y = 0; y < height_; ++y) {
        restY_[y] = scale * static_cast<float>(y) - scale * static_cast<float>(height_) * 0.5f;
    }

    const int thickX = layout.thickSpacingX < 2 ? 1 : layout.thickSpacingX;
    const int thickY = layout.thickSpacingY < 2 ? 1 : layout.thickSpacingY;
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            const std::size_t i = at(x, y);
            px_[i] = restX_[x];
            py_[i] = restY_[y];
            const Color spawn = (x % thickX == 0 || y % thickY == 0) ? layout.thickColor : layout.thinColor;
            const float shown[4] = {1, 0, 0, 1};
            const float wanted[4] = {spawn.r, spawn.g, spawn.b, spawn.a};
            for (int c = 0; c < 4; ++c) {
                color_[c * plane_ + i] = shown[c];
                target_[c * plane_ + i] = wanted[c];
                initial_[c * plane_ + i] = wanted[c];
            }
        }
    }
    std::fill(damp_ - kLead, damp_ - kLead + each, defaultDamping_);

    // Springs: a regular grid needs its constants per column and per row only.
    restRight_.assign(width_, 0);
    for (int x = 1; x < width_; ++x) {
        restRight_[x] = std::abs(restX_[x - 1] - restX_[x]) * layout.restScalar;
    }
    upRest_.assign(stride_ + kLanes, 0);
    // Rows without an Up spring (the first, and the padding) get an infinite square: never stretched.
    upRest2_.assign(stride_ + kLanes, std::numeric_limits<float>::infinity());
    for (int y = 1; y < height_; ++y) {
        upRest_[y] = std::abs(restY_[y - 1] - restY_[y]) * layout.restScalar;
        upRest2_[y] = upRest_[y] * upRest_[y];
    }
    looseInterval_ = layout.looseInterval;
    layout_ = layout;
    scaleRowConstants();
    edgeStiffness_ = layout.edgeStiffness, edgeDamping_ = layout.edgeDamping;
    looseStiffness_ = layout.looseStiffness, looseDamping_ = layout.looseDamping;

    const std::size_t scratch = 3 * static_cast<std::size_t>(stride_ + kLanes);
    acc_[0] = alignedZeros(accA_, scratch);
    acc_[1] = alignedZeros(accB_, scratch);
    upForce_[0] = alignedZeros(upForceA_, scratch);
    upForce_[1] = alignedZeros(upForceB_, scratch);
    for (int x = 0; x < width_; ++x) {
        updateColumnBox(x);
    }
}

// The passes use the per-row constants already multiplied by the inverse mass (and the Up stiffness
// also by the rest length), so a spring costs two multiplications less per lane.
void SpringSheet::scaleRowConstants() {
    const float m = inverseMass_;
    upStiffnessRest_.assign(stride_ + kLanes, 0);
    for (int y = 1; y < height_; ++y) {
        upStiffnessRest_[y] = layout_.stiffness * upRest_[y] * m;
    }
    for (int pattern = 0; pattern < 3; ++pattern) {
        anchorStiffness_[pattern].assign(stride_, 0);
        anchorDamping_[pattern].assign(stride_, 0);
        for (int y = 0; y < height_; ++y) {
            const int kind = anchorKind(pattern, y);
            anchorStiffness_[pattern][y] = (kind == EdgeAnchor    ? layout_.edgeStiffness
                                            : kind == LooseAnchor ? layout_.looseStiffness
                                                                  : 0.0f) *
                                           m;
            anchorDamping_[pattern][y] = (kind == EdgeAnchor    ? layout_.edgeDamping
                                          : kind == LooseAnchor ? layout_.looseDamping
                                                                : 0.0f) *
                                         m;
        }
    }
}

int SpringSheet::anchorPattern(int x) const {
    if (x == 0 || x == width_ - 1) {
        return 0;
    }
    return looseInterval_ >= 1 && x % looseInterval_ == 0 ? 1 : 2;
}

int SpringSheet::anchorKind(int pattern, int y) const {
    if (pattern == 0 || y == 0 || y == height_ - 1) {
        return EdgeAnchor;
    }
    const bool looseRow = looseInterval_ >= 1 && y % looseInterval_ == 0;
    return (pattern == 1 || looseRow) ? LooseAnchor : NoAnchor;
}

void SpringSheet::reset(Color color, float mass, float damping) {
    if (mass > 0) {
        inverseMass_ = 1.0f / mass;
    }
    defaultDamping_ = damping;
    const float channels[4] = {color.r, color.g, color.b, color.a};
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            const std::size_t i = at(x, y);
            px_[i] = restX_[x], py_[i] = restY_[y], pz_[i] = 0;
            vx_[i] = vy_[i] = vz_[i] = 0;
            ax_[i] = ay_[i] = az_[i] = 0;
            for (int c = 0; c < 4; ++c) {
                color_[c * plane_ + i] = target_[c * plane_ + i] = initial_[c * plane_ + i] = channels[c];
            }
        }
        updateColumnBox(x);
        busyRows_[x] = {0, height_}; // the mesh takes the new colours in the next frame
        revertRows_[x] = {};
    }
    std::fill(damp_ - kLead, damp_ - kLead + plane_, defaultDamping_);
    pushed_ = {};
    wakeAll_ = true;
    scaleRowConstants();
}

bool SpringSheet::worksColors(int x, const SheetFrame& frame) const {
    return !colorRows(x, frame).empty();
}

// Colours are worked in whole blocks of four rows around the rows that may change.
RowRange SpringSheet::colorRows(int x, const SheetFrame& frame) const {
    RowRange r = busyRows_[x];
    if (frame.colorRevert && !revertRows_[x].empty()) {
        r.add(revertRows_[x].begin);
        r.add(revertRows_[x].end - 1);
    }
    if (r.empty()) {
        return r;
    }
    constexpr int kBlock = kLanesOf<F4>;
    return {r.begin / kBlock * kBlock, std::min((r.end + kBlock - 1) / kBlock * kBlock, stride_)};
}

// A column whose points and whose neighbours' points did not change in the last frame computes the
// same forces again and so stays as it is: it is left out, which changes nothing in the result (the
// sheet is at a fixed point there). Pushes, a new spring state, a build and a reset wake columns.
bool SpringSheet::isAwake(int x, bool springs) const {
    if (wakeAll_ || springs != lastSprings_ || stayAwake_ || inRange(pushed_, x)) {
        return true;
    }
    return moved_[x] != 0 || (x > 0 && moved_[x - 1] != 0) || (x + 1 < width_ && moved_[x + 1] != 0);
}

ColumnRange SpringSheet::awakeColumns(const SheetFrame& frame) const {
    ColumnRange r;
    for (int x = 0; x < width_; ++x) {
        if (isAwake(x, frame.springs)) {
            r.begin = r.empty() ? x : r.begin;
            r.end = x + 1;
        }
    }
    return r;
}

void SpringSheet::markAwake(bool springs) {
    for (int x = 0; x < width_; ++x) {
        awake_[x] = isAwake(x, springs) ? 1 : 0;
    }
    for (int x = 0; x < width_; ++x) {
        moved_[x] = 0;
    }
    wakeAll_ = false;
    lastSprings_ = springs;
}

void SpringSheet::stayAwake(bool awake) {
    stayAwake_ = awake;
}

void SpringSheet::markColor(int x, int y) {
    busyRows_[x].add(y);
    revertRows_[x].add(y);
}

ColumnRange SpringSheet::colorColumns(const SheetFrame& frame) const {
    ColumnRange r;
    for (int x = 0; x < width_; ++x) {
        if (worksColors(x, frame)) {
            r.begin = r.empty() ? x : r.begin;
            r.end = x + 1;
        }
    }
    return r;
}

void SpringSheet::step(const SheetFrame& frame, std::span<Vector3> vertices, std::span<Color> colors,
                       int firstColorColumn) {
    assert(vertices.empty() || vertices.size() == static_cast<std::size_t>(pointCount()));
    // A point at rest keeps creeping by its tiny accelerations (the position takes the velocity before
    // a slow one is zeroed), so resting offsets decay through the subnormal range, and a sheet held
    // by its springs carried some hundred subnormal z values that slowed every spring reading them.
    const SubnormalsAsZero flush;
    switch (passWidth()) {
    case 16:
        step16(frame.springs, vertices);
        break;
    case 8:
        step8(frame.springs, vertices);
        break;
    default:
        stepColumns<F4>(frame.springs, vertices);
        break;
    }
    pushed_ = {};
    // Colours move independently of the points; only columns whose colours still change are worked.
    const std::size_t colorBase = static_cast<std::size_t>(firstColorColumn) * height_;
    for (int x = 0; x < width_; ++x) {
        const RowRange rows = stepColumnColors(x, frame);
        if (!rows.empty() && !colors.empty()) {
            Color* out = colors.data() + (static_cast<std::size_t>(index(x, 0)) - colorBase);
            assert(x >= firstColorColumn && out + height_ <= colors.data() + colors.size());
            for (int y = rows.begin; y < rows.end; ++y) {
                const std::size_t i = at(x, y);
                out[y] = {color_[i], color_[plane_ + i], color_[2 * plane_ + i], color_[3 * plane_ + i]};
            }
        }
    }
}

// The widest pass the CPU runs, chosen once: sixteen lanes with AVX-512 (which also gives the pass
// 32 registers, so the springs of a block stay out of memory), eight with AVX2, else four. None
// uses fused multiply-add, so all three give the same numbers.
namespace {
int forcedPassWidth = 0;
} // namespace

void SpringSheet::forcePassWidth(int lanes) {
    forcedPassWidth = 0;
    forcedPassWidth = lanes <= passWidth() ? lanes : 0;
}

int SpringSheet::passWidth() {
    if (forcedPassWidth != 0) {
        return forcedPassWidth;
    }
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const int width = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                                     __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq")
                                 ? 16
                             : __builtin_cpu_supports("avx2") ? 8
                                                              : 4;
    return width;
#else
    return 4;
#endif
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
[[gnu::target("avx2,avx512f,avx512vl,avx512bw,avx512dq")]] void SpringSheet::step16(bool springs,
                                                                                    std::span<Vector3> vertices) {
    stepColumns<F16>(springs, vertices);
}

[[gnu::target("avx2")]] void SpringSheet::step8(bool springs, std::span<Vector3> vertices) {
    stepColumns<F8>(springs, vertices);
}
#else
void SpringSheet::step16(bool springs, std::span<Vector3> vertices) {
    stepColumns<F4>(springs, vertices);
}

void SpringSheet::step8(bool springs, std::span<Vector3> vertices) {
    stepColumns<F4>(springs, vertices);
}
#endif

// Calls f with one std::bool_constant per flag, so a loop can be compiled for each case it meets.
template <class F>
[[gnu::always_inline]] inline void withFlags(F&& f) {
    f();
}
template <class F, class... B>
[[gnu::always_inline]] inline void withFlags(F&& f, bool first, B... rest) {
    if (first) {
        withFlags(
            [&](auto... more) __attribute__((always_inline)) { f(std::true_type{}, more...); }, rest...);
    } else {
        withFlags(
            [&](auto... more) __attribute__((always_inline)) { f(std::false_type{}, more...); }, rest...);
    }
}

// One pass over the columns. At column x the springs to the left neighbour complete the accelerations
// of column x - 1, which is integrated in the same block loop while its data is in registers. The block
// loops are compiled for each case a column meets (left neighbour awake, pushed or clamped points in
// it, Up forces to take, a mesh to write, a last block with padding rows), so the common case runs
// without tests and keeps the column's extent in registers.
template <class V>
[[gnu::always_inline]] inline void SpringSheet::stepColumns(bool springs, std::span<Vector3> vertices) {
    constexpr int L = kLanesOf<V>;
    const int stride = stride_;
    const int height = height_;
    const int fullEnd = height / L * L; // blocks below this hold only rows of the grid
    const std::size_t lane = static_cast<std::size_t>(stride + kLanes);
    float* __restrict const px = px_;
    float* __restrict const py = py_;
    float* __restrict const pz = pz_;
    float* __restrict const vx = vx_;
    float* __restrict const vy = vy_;
    float* __restrict const vz = vz_;
    float* __restrict const damp = damp_;
    // Neighbour springs share one stiffness and damping; the Up rest lengths vary by row (their squares
    // are infinite where a row has no Up spring, so the slack test leaves it out).
    const V kNeighbour = splat<V>(stiffness_ * inverseMass_);
    const V cNeighbour = splat<V>(springDamping_ * inverseMass_);
    const V minVelocity = splat<V>(kMinVelocity);
    const V defaultDamping = splat<V>(defaultDamping_);
    float* acc = acc_[0];
    float* accLeft = acc_[1];
    // The Up force of row y + 1 acts on row y with the other sign; it is taken when the column moves.
    float* fu = upForce_[0];
    float* fuLeft = upForce_[1];
    bool leftHasUp = false;

    // Column extent for the next frame's pushes, gathered as the column moves.
    const float* __restrict const rowValid = rowValid_.data();
    const V inf = splat<V>(std::numeric_limits<float>::infinity());
    V minX = inf, maxX = -inf, minY = inf, maxY = -inf;
    MaskOf<V> moved{};

    // Integrates the block of column `cx` at `i` with acceleration (ax, ay, az); p and v as loaded.
    // `special`: the column has pushed or clamped points (told by `pushed` and `frozenColumn`);
    // `tail`: the block holds padding rows; `out`: the mesh is written.
    auto integrate = [&](auto special, auto tail, auto out, std::size_t i, bool pushed, bool frozenColumn, int cx,
                         int y, V ax, V ay, V az, V ppx, V ppy, V ppz, V pvx, V pvy, V pvz)
        __attribute__((always_inline)) {
        V nvx = pvx + ax, nvy = pvy + ay, nvz = pvz + az;
        V npx = ppx + nvx, npy = ppy + nvy, npz = ppz + nvz;
        const auto moving = (nvx * nvx + nvy * nvy + nvz * nvz) >= minVelocity;
        V d = defaultDamping;
        if constexpr (decltype(special)::value) {
            d = pushed ? load<V>(damp + i) : defaultDamping;
        }
        nvx = keepIf(moving, nvx) * d, nvy = keepIf(moving, nvy) * d, nvz = keepIf(moving, nvz) * d;
        if constexpr (decltype(special)::value) {
            if (frozenColumn) {
                MaskOf<V> frozen{};
                for (int k = 0; k < L; ++k) {
                    frozen[k] = y + k < height && clamped_[index(cx, y + k)] != 0 ? -1 : 0;
                }
                nvx = select(frozen, pvx, nvx), nvy = select(frozen, pvy, nvy), nvz = select(frozen, pvz, nvz);
                npx = select(frozen, ppx, npx), npy = select(frozen, ppy, npy), npz = select(frozen, ppz, npz);
            }
        }
        // A point with no velocity and no acceleration stays exactly where it is; any other may move.
        moved |= bits(pvx) | bits(pvy) | bits(pvz) | bits(ax) | bits(ay) | bits(az);
        store(vx + i, nvx), store(vy + i, nvy), store(vz + i, nvz);
        store(px + i, npx), store(py + i, npy), store(pz + i, npz);
        if constexpr (!decltype(tail)::value) {
            minX = npx < minX ? npx : minX, maxX = npx > maxX ? npx : maxX;
            minY = npy < minY ? npy : minY, maxY = npy > maxY ? npy : maxY;
        } else {
            const auto valid = load<V>(rowValid + y) > 0.0f;
            minX = select(valid & (npx < minX), npx, minX), maxX = select(valid & (npx > maxX), npx, maxX);
            minY = select(valid & (npy < minY), npy, minY), maxY = select(valid & (npy > maxY), npy, maxY);
        }
        if constexpr (decltype(out)::value) {
            // Straight from the registers: reading the stores back at once would stall on each load.
            Vector3* dst = vertices.data() + index(cx, y);
            if constexpr (!decltype(tail)::value) {
                if (!interleave<V>(npx, npy, npz, dst, L)) {
                    for (int k = 0; k < L; ++k) {
                        dst[k] = {npx[k], npy[k], npz[k]};
                    }
                }
            } else {
                const int n = height - y;
                Vector3 block[L];
                if (n > 0 && interleave<V>(npx, npy, npz, block, L)) {
                    std::copy_n(block, n, dst);
                } else {
                    for (int k = 0; k < n; ++k) {
                        dst[k] = {npx[k], npy[k], npz[k]};
                    }
                }
            }
        }
    };
    auto closeColumn = [&](int cx) __attribute__((always_inline)) {
        // Through memory: indexing the vectors themselves would keep them out of registers in the loops.
        float lanes[4][L];
        store(lanes[0], minX), store(lanes[1], maxX), store(lanes[2], minY), store(lanes[3], maxY);
        float box[4] = {lanes[0][0], lanes[1][0], lanes[2][0], lanes[3][0]};
        for (int k = 1; k < L; ++k) {
            box[0] = std::min(box[0], lanes[0][k]), box[1] = std::max(box[1], lanes[1][k]);
            box[2] = std::min(box[2], lanes[2][k]), box[3] = std::max(box[3], lanes[3][k]);
        }
        boxMinX_[cx] = box[0], boxMaxX_[cx] = box[1], boxMinY_[cx] = box[2], boxMaxY_[cx] = box[3];
        minX = inf, maxX = -inf, minY = inf, maxY = -inf;
        store(lanes[0], floats<V>(moved & 0x7fffffff)); // -0 is no motion either
        bool any = false;
        for (int k = 0; k < L; ++k) {
            any = any || lanes[0][k] != 0.0f;
        }
        moved_[cx] = any ? 1 : 0;
        moved = MaskOf<V>{};
        if (inRange(pushed_, cx)) {
            std::fill_n(damp + at(cx, 0), stride, defaultDamping_);
        }
    };
    // Runs `block(y, tail)` over a column's blocks, the ones with padding rows last.
    auto blocks = [&](auto&& block) __attribute__((always_inline)) {
        int y = 0;
        for (; y < fullEnd; y += L) {
            block(y, std::false_type{});
        }
        for (; y < stride; y += L) {
            block(y, std::true_type{});
        }
    };

    markAwake(springs);
    const bool out = !vertices.empty();
    for (int x = 0; x <= width_; ++x) {
        const bool last = x == width_; // no column x: integrate the last one alone
        const std::size_t col = at(last ? x - 1 : x, 0);
        const int left = x - 1;
        const bool hasLeft = left >= 0;
        const bool leftPushed = hasLeft && inRange(pushed_, left);
        const bool leftFrozen = hasLeft && clampedInColumn_[left] > 0;
        const bool leftAwake = hasLeft && awake_[left] != 0;
        if (!last && awake_[x] == 0 && !leftAwake) {
            // Neither this column nor its left neighbour can change: nothing to do here.
            std::swap(acc, accLeft);
            std::swap(fu, fuLeft);
            leftHasUp = false;
            continue;
        }
        const bool pushed = !last && inRange(pushed_, x);
        if (last || !springs) {
            // Only the integration of the left column; this column's pushes wait in acc.
            if (!last) {
                float* const sources[3] = {ax_, ay_, az_};
                for (int c = 0; c < 3; ++c) {
                    if (pushed) {
                        std::copy_n(sources[c] + col, stride, acc + c * lane);
                    } else {
                        std::fill_n(acc + c * lane, stride, 0.0f);
                    }
                }
            }
            if (leftAwake) {
                const std::size_t lc = at(left, 0);
                withFlags(
                    [&](auto special, auto hasUp, auto write) __attribute__((always_inline)) {
                        blocks([&](int y, auto tail) __attribute__((always_inline)) {
                            const std::size_t j = lc + y;
                            V lx = load<V>(accLeft + y), ly = load<V>(accLeft + lane + y);
                            V lz = load<V>(accLeft + 2 * lane + y);
                            if constexpr (decltype(hasUp)::value) {
                                lx -= load<V>(fuLeft + y + 1), ly -= load<V>(fuLeft + lane + y + 1);
                                lz -= load<V>(fuLeft + 2 * lane + y + 1);
                            }
                            integrate(special, tail, write, j, leftPushed, leftFrozen, left, y, lx, ly, lz,
                                      load<V>(px + j), load<V>(py + j), load<V>(pz + j), load<V>(vx + j),
                                      load<V>(vy + j), load<V>(vz + j));
                        });
                    },
                    leftPushed || leftFrozen, leftHasUp, out);
            }
        } else {
            const int pattern = anchorPattern(x);
            const float* __restrict const ka = anchorStiffness_[pattern].data();
            const float* __restrict const ca = anchorDamping_[pattern].data();
            const float* __restrict const kru = upStiffnessRest_.data();
            const float* __restrict const ru2 = upRest2_.data();
            const float* __restrict const ry = restY_.data();
            const V restX = splat<V>(restX_[x]);
            const float restRight = hasLeft ? restRight_[x] : 0.0f;
            const V rest2 = splat<V>(restRight * restRight);
            const V kRestRight = splat<V>(restRight * stiffness_ * inverseMass_);
            withFlags(
                [&](auto withLeft, auto special, auto hasUp, auto write) __attribute__((always_inline)) {
                    blocks([&](int y, auto tail) __attribute__((always_inline)) {
                        const std::size_t i = col + y;
                        const V pxi = load<V>(px + i), pyi = load<V>(py + i), pzi = load<V>(pz + i);
                        const V vxi = load<V>(vx + i), vyi = load<V>(vy + i), vzi = load<V>(vz + i);
                        V ax, ay, az;

                        // Up spring to the point below: +f here, -f there (taken when this column moves).
                        {
                            const V dx = load<V>(px + i - 1) - pxi, dy = load<V>(py + i - 1) - pyi;
                            const V dz = load<V>(pz + i - 1) - pzi;
                            const V d2 = dx * dx + dy * dy + dz * dz;
                            const auto stretched = d2 > load<V>(ru2 + y);
                            const V inv = fastReciprocalSqrt(d2);
                            const V pull = keepIf(stretched, kNeighbour - load<V>(kru + y) * inv);
                            const V damping = keepIf(stretched, cNeighbour);
                            const V fx = dx * pull - (vxi - load<V>(vx + i - 1)) * damping;
                            const V fy = dy * pull - (vyi - load<V>(vy + i - 1)) * damping;
                            const V fz = dz * pull - (vzi - load<V>(vz + i - 1)) * damping;
                            store(fu + y, fx), store(fu + lane + y, fy), store(fu + 2 * lane + y, fz);
                            // The sums start here, with the pushes gathered for this column if any.
                            if (pushed) {
                                ax = load<V>(ax_ + i) + fx, ay = load<V>(ay_ + i) + fy, az = load<V>(az_ + i) + fz;
                            } else {
                                ax = fx, ay = fy, az = fz;
                            }
                        }
                        // Anchor spring (rest length 0): the pull is the offset itself.
                        {
                            const V dx = restX - pxi, dy = load<V>(ry + y) - pyi, dz = -pzi;
                            const auto away = (dx * dx + dy * dy + dz * dz) > 0.0f;
                            const V k = load<V>(ka + y), c = keepIf(away, load<V>(ca + y));
                            ax += dx * k - vxi * c, ay += dy * k - vyi * c, az += dz * k - vzi * c;
                        }
                        // Right spring to the left neighbour, which is then complete and moves.
                        if constexpr (decltype(withLeft)::value) {
                            const std::size_t j = i - stride;
                            const V pxj = load<V>(px + j), pyj = load<V>(py + j), pzj = load<V>(pz + j);
                            const V vxj = load<V>(vx + j), vyj = load<V>(vy + j), vzj = load<V>(vz + j);
                            const V dx = pxj - pxi, dy = pyj - pyi, dz = pzj - pzi;
                            const V d2 = dx * dx + dy * dy + dz * dz;
                            const auto stretched = d2 > rest2;
                            const V inv = fastReciprocalSqrt(d2);
                            const V pull = keepIf(stretched, kNeighbour - kRestRight * inv);
                            const V damping = keepIf(stretched, cNeighbour);
                            const V fx = dx * pull - (vxi - vxj) * damping;
                            const V fy = dy * pull - (vyi - vyj) * damping;
                            const V fz = dz * pull - (vzi - vzj) * damping;
                            ax += fx, ay += fy, az += fz;
                            V lx = load<V>(accLeft + y) - fx, ly = load<V>(accLeft + lane + y) - fy;
                            V lz = load<V>(accLeft + 2 * lane + y) - fz;
                            if constexpr (decltype(hasUp)::value) {
                                lx -= load<V>(fuLeft + y + 1), ly -= load<V>(fuLeft + lane + y + 1);
                                lz -= load<V>(fuLeft + 2 * lane + y + 1);
                            }
                            integrate(special, tail, write, j, leftPushed, leftFrozen, left, y, lx, ly, lz, pxj, pyj,
                                      pzj, vxj, vyj, vzj);
                        }
                        store(acc + y, ax), store(acc + lane + y, ay), store(acc + 2 * lane + y, az);
                    });
                },
                leftAwake, leftAwake && (leftPushed || leftFrozen), leftAwake && leftHasUp, leftAwake && out);
        }
        if (pushed) {
            // Taken into this frame's accelerations: the pushes start again from zero.
            std::fill_n(ax_ + col, stride, 0.0f), std::fill_n(ay_ + col, stride, 0.0f);
            std::fill_n(az_ + col, stride, 0.0f);
        }
        if (leftAwake) {
            closeColumn(left);
        }
        std::swap(acc, accLeft);
        std::swap(fu, fuLeft);
        leftHasUp = springs && !last;
    }
}

RowRange SpringSheet::stepColumnColors(int x, const SheetFrame& frame) {
    const RowRange rows = colorRows(x, frame);
    if (rows.empty()) {
        return rows;
    }
    const bool revert = frame.colorRevert && !revertRows_[x].empty();
    const std::size_t col = at(x, 0);
    const F4 tenth = splat<F4>(0.1f);
    const F4 settle = splat<F4>(kColorSettle);
    const F4 now = splat<F4>(frame.now);
    const F4 delay = splat<F4>(frame.colorRevertDelay);
    const F4 speed = splat<F4>(frame.colorRevertSpeed);
    RowRange busy, apart;
    for (int y = rows.begin; y < rows.end; y += kLanesOf<F4>) {
        const std::size_t i = col + y;
        const I4 due = (now - load<F4>(lastForce_ + i)) > delay;
        I4 changed{}, differs{};
        for (int c = 0; c < 4; ++c) {
            const std::size_t k = c * plane_ + i;
            F4 t = load<F4>(target_ + k);
            if (revert) {
                const F4 initial = load<F4>(initial_ + k);
                t += keepIf(due, (initial - t) * speed);
                t = select(abs(initial - t) < settle, initial, t);
                store(target_ + k, t);
                differs |= t != initial;
            }
            const F4 before = load<F4>(color_ + k);
            F4 after = before + (t - before) * tenth;
            after = select(abs(t - after) < settle, t, after);
            changed |= after != before;
            store(color_ + k, after);
        }
        const int last = std::min(y + kLanesOf<F4>, height_) - 1;
        if (any(changed)) {
            busy.add(y), busy.add(last);
        }
        if (any(differs)) {
            apart.add(y), apart.add(last);
        }
    }
    busyRows_[x] = busy;
    if (revert) {
        revertRows_[x] = apart;
    }
    return {rows.begin, std::min(rows.end, height_)};
}

void SpringSheet::streamFloor(const SheetFrame& frame, std::span<Vector3> vertices, std::span<Color> colors,
                              int firstColorColumn) {
    const std::size_t colorBase = static_cast<std::size_t>(firstColorColumn) * height_;
    for (int x = 0; x < width_; ++x) {
        const std::size_t col = at(x, 0);
        for (int y = 0; y < stride_; y += kLanesOf<F4>) {
            const std::size_t i = col + y;
            const F4 px = load<F4>(px_ + i), py = load<F4>(py_ + i), pz = load<F4>(pz_ + i);
            store(px_ + i, load<F4>(vx_ + i)), store(py_ + i, load<F4>(vy_ + i)), store(pz_ + i, load<F4>(vz_ + i));
            store(vx_ + i, px), store(vy_ + i, py), store(vz_ + i, pz);
        }
        Vector3* out = vertices.data() + index(x, 0);
        for (int y = 0; y < height_; ++y) {
            out[y] = {px_[col + y], py_[col + y], pz_[col + y]};
        }
        const RowRange rows = colorRows(x, frame);
        if (!rows.empty() && !colors.empty()) {
            for (int c = 0; c < 4; ++c) {
                std::copy_n(target_ + c * plane_ + col + rows.begin, rows.end - rows.begin,
                            color_ + c * plane_ + col + rows.begin);
            }
            Color* dst = colors.data() + (static_cast<std::size_t>(index(x, 0)) - colorBase);
            for (int y = rows.begin; y < std::min(rows.end, height_); ++y) {
                const std::size_t i = col + y;
                dst[y] = {color_[i], color_[plane_ + i], color_[2 * plane_ + i], color_[3 * plane_ + i]};
            }
        }
    }
}

void SpringSheet::push(Vector3 c, Vector3 p, float force, float radius, Color color, bool hasColor, float now,
                       PushFalloff falloff) {
    const bool bell = falloff == PushFalloff::Bell && radius > 0;
    const float dragX = p.x - c.x;
    const float dragY = p.y - c.y;
    for (int x = 0; x < width_; ++x) {
        if (!(boxDistanceSquared(c.x, c.y, boxMinX_[x], boxMaxX_[x], boxMinY_[x], boxMaxY_[x]) < radius)) {
            continue;
        }
        bool touched = false;
        for (int y = 0; y < height_; ++y) {
            if (y % kLanesOf<F4> == 0) {
                // Four rows at a time first: most of a column lies outside the reach.
                const std::size_t b = at(x, y);
                const F4 ex = splat<F4>(c.x) - load<F4>(px_ + b), ey = splat<F4>(c.y) - load<F4>(py_ + b);
                if (!any((ex * ex + ey * ey) < radius)) {
                    y += kLanesOf<F4> - 1;
                    continue;
                }
            }
            const std::size_t i = at(x, y);
            const float ex = c.x - px_[i];
            const float ey = c.y - py_[i];
            const float distance2 = ex * ex + ey * ey;
            if (!(distance2 < radius)) {
                continue;
            }
            // The bell squares the parabola's weight (scaled back to `radius` at the centre): it meets the
            // untouched sheet with zero slope, so a dent has no ring-shaped crease at its rim.
            const float parabola = radius - distance2;
            const float w = bell ? parabola * parabola / radius : parabola;
            const float zPush = std::abs(pz_[i]) <= 2.0f ? -w : 0.0f;
            const float length2 = dragX * dragX + dragY * dragY + zPush * zPush;
            if (length2 > 1e-10f) { // |v| > 0.00001
                const float scale = reciprocalSqrt(length2) * w * force * inverseMass_;
                ax_[i] += dragX * scale;
                ay_[i] += dragY * scale;
                az_[i] += zPush * scale;
            }
            damp_[i] *= 0.6f;
            lastForce_[i] = now;
            stiff_[index(x, y)] = 1;
            if (hasColor) {
                moveRgbToward(target_, plane_, i, color, w * 7.0f);
                markColor(x, y);
            }
            touched = true;
        }
        if (touched) {
            pushed_.begin = pushed_.empty() ? x : std::min(pushed_.begin, x);
            pushed_.end = std::max(pushed_.end, x + 1);
        }
    }
}

void SpringSheet::tint(Vector3 position, float radius, Color color) {
    if (!(radius > 0)) {
        return;
    }
    const float radius2 = radius * radius;
    for (int x = 0; x < width_; ++x) {
        if (!(boxDistanceSquared(position.x, position.y, boxMinX_[x], boxMaxX_[x], boxMinY_[x], boxMaxY_[x]) <
              radius2)) {
            continue;
        }
        for (int y = 0; y < height_; ++y) {
            const std::size_t i = at(x, y);
            const float ex = position.x - px_[i], ey = position.y - py_[i], ez = position.z - pz_[i];
            const float distance2 = ex * ex + ey * ey + ez * ez;
            if (!(distance2 < radius2)) {
                continue;
            }
            const float distance = distance2 > 0 ? distance2 * reciprocalSqrt(distance2) : 0.0f;
            moveRgbToward(target_, plane_, i, color, 1.0f - distance / radius);
            markColor(x, y);
        }
    }
}

void SpringSheet::normals(std::span<Vector3> out) const {
    assert(out.size() == static_cast<std::size_t>(pointCount()));
    auto pos = [&](int x, int y) {
        const std::size_t i = at(x, y);
        return Vector3{px_[i], py_[i], pz_[i]};
    };
    for (int x = 0; x < width_; ++x) {
        const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, width_ - 1);
        for (int y = 0; y < height_; ++y) {
            const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, height_ - 1);
            const Vector3 along = pos(x1, y) - pos(x0, y);
            const Vector3 across = pos(x, y1) - pos(x, y0);
            // cross(across, along): (0, 0, -1) on a flat sheet, the face normal of its triangles.
            const Vector3 n{across.y * along.z - across.z * along.y, across.z * along.x - across.x * along.z,
                            across.x * along.y - across.y * along.x};
            const float n2 = n.x * n.x + n.y * n.y + n.z * n.z;
            out[index(x, y)] = n2 > 0 ? n * reciprocalSqrt(n2) : Vector3{0, 0, -1};
        }
    }
}

void SpringSheet::colors(std::span<Color> out) const {
    for (int x = 0; x < width_; ++x) {
        for (int y = 0; y < height_; ++y) {
            out[index(x, y)] = color(x, y);
        }
    }
}

void SpringSheet::updateColumnBox(int x) {
    const std::size_t col = at(x, 0);
    float minX = px_[col], maxX = minX, minY = py_[col], maxY = minY;
    for (int y = 1; y < height_; ++y) {
        minX = std::min(minX, px_[col + y]), maxX = std::max(maxX, px_[col + y]);
        minY = std::min(minY, py_[col + y]), maxY = std::max(maxY, py_[col + y]);
    }
    boxMinX_[x] = minX, boxMaxX_[x] = maxX, boxMinY_[x] = minY, boxMaxY_[x] = maxY;
}

Vector3 SpringSheet::position(int x, int y) const {
    const std::size_t i = at(x, y);
    return {px_[i], py_[i], pz_[i]};
}

Vector3 SpringSheet::restPosition(int x, int y) const {
    return {restX_[x], restY_[y], 0};
}

Vector3 SpringSheet::velocity(int x, int y) const {
    const std::size_t i = at(x, y);
    return {vx_[i], vy_[i], vz_[i]};
}

Vector3 SpringSheet::acceleration(int x, int y) const {
    const std::size_t i = at(x, y);
    return {ax_[i], ay_[i], az_[i]};
}

Color SpringSheet::color(int x, int y) const {
    const std::size_t i = at(x, y);
    return {color_[i], color_[plane_ + i], color_[2 * plane_ + i], color_[3 * plane_ + i]};
}

Color SpringSheet::targetColor(int x, int y) const {
    const std::size_t i = at(x, y);
    return {target_[i], target_[plane_ + i], target_[2 * plane_ + i], target_[3 * plane_ + i]};
}

Color SpringSheet::initialColor(int x, int y) const {
    const std::size_t i = at(x, y);
    return {initial_[i], initial_[plane_ + i], initial_[2 * plane_ + i], initial_[3 * plane_ + i]};
}

float SpringSheet::damping(int x, int y) const {
    return damp_[at(x, y)];
}

float SpringSheet::lastForceTime(int x, int y) const {
    return lastForce_[at(x, y)];
}

bool SpringSheet::stiff(int x, int y) const {
    return stiff_[index(x, y)] != 0;
}

bool SpringSheet::clamped(int x, int y) const {
    return clamped_[index(x, y)] != 0;
}

void SpringSheet::setClamped(int x, int y, bool clamped) {
    std::uint8_t& flag = clamped_[index(x, y)];
    if ((flag != 0) != clamped) {
        clampedInColumn_[x] += clamped ? 1 : -1;
        wakeAll_ = true;
        flag = clamped ? 1 : 0;
    }
}

SheetSpring SpringSheet::spring(int x, int y, SpringKind kind) const {
    SheetSpring s;
    switch (kind) {
    case Right:
        if (x > 0) {
            s = {index(x - 1, y), index(x, y), stiffness_, springDamping_, restRight_[x]};
        }
        break;
    case Up:
        if (y > 0) {
            s = {index(x, y - 1), index(x, y), stiffness_, springDamping_, upRest_[y]};
        }
        break;
    case Anchor: {
        const int kind = anchorKind(anchorPattern(x), y);
        if (kind == EdgeAnchor) {
            s = {index(x, y), index(x, y), edgeStiffness_, edgeDamping_, 0};
        } else if (kind == LooseAnchor) {
            s = {index(x, y), index(x, y), looseStiffness_, looseDamping_, 0};
        }
        break;
    }
    }
    return s;
}

} // namespace slime::detail
