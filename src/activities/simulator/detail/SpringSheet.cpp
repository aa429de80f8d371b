#include "activities/simulator/detail/SpringSheet.h"

#include "activities/simulator/detail/SheetLanes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

namespace slime::detail {
namespace {

using namespace lanes;
using platform::Color;
using platform::Vector3;

constexpr int kLead = kLanes; // lets a column read the point below its first one
constexpr int kPerPointArrays = 11 + 3 * 4;

// A colour this close to where it is heading lands there. Without it a channel heading for 0 would
// shrink by a tenth a frame for some thousand frames, through subnormal floats (slow on most CPUs),
// and its column would be written to the mesh all that time; 1e-5 is far below one step of 8 bits.
constexpr float kColorSettle = 1e-5f;

enum AnchorKind { NoAnchor = 0, EdgeAnchor = 1, LooseAnchor = 2 };

// 1 / sqrt(z) for z > 0 to about 5e-6: the pushes normalise with it, where the sheet's one-step
// estimate would bend a push's direction by up to 0.2 percent.
float reciprocalSqrt(float z) {
    float y = std::bit_cast<float>(0x5F375A86 - (std::bit_cast<std::int32_t>(z) >> 1));
    const float half = 0.5f * z;
    y = y * (1.5f - half * y * y);
    return y * (1.5f - half * y * y);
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
    store_.assign(each * kPerPointArrays, 0.0f);
    float* next = store_.data() + kLead;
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
    colorBusy_.assign(width_, 1);
    targetMoved_.assign(width_, 0);
    boxMinX_.assign(width_, 0), boxMaxX_.assign(width_, 0), boxMinY_.assign(width_, 0), boxMaxY_.assign(width_, 0);
    pushed_ = {};

    const float scale = layout.scale;
    restX_.assign(width_, 0);
    restY_.assign(stride_, 0);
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
    upStiffness_.assign(stride_ + kLanes, 0);
    upDamping_.assign(stride_ + kLanes, 0);
    upRest_.assign(stride_ + kLanes, 0);
    for (int y = 1; y < height_; ++y) {
        upStiffness_[y] = layout.stiffness;
        upDamping_[y] = layout.springDamping;
        upRest_[y] = std::abs(restY_[y - 1] - restY_[y]) * layout.restScalar;
    }
    looseInterval_ = layout.looseInterval;
    for (int pattern = 0; pattern < 3; ++pattern) {
        anchorStiffness_[pattern].assign(stride_, 0);
        anchorDamping_[pattern].assign(stride_, 0);
    }
    for (int pattern = 0; pattern < 3; ++pattern) {
        for (int y = 0; y < height_; ++y) {
            const int kind = anchorKind(pattern, y);
            anchorStiffness_[pattern][y] = kind == EdgeAnchor    ? layout.edgeStiffness
                                           : kind == LooseAnchor ? layout.looseStiffness
                                                                 : 0.0f;
            anchorDamping_[pattern][y] = kind == EdgeAnchor    ? layout.edgeDamping
                                         : kind == LooseAnchor ? layout.looseDamping
                                                               : 0.0f;
        }
    }
    edgeStiffness_ = layout.edgeStiffness, edgeDamping_ = layout.edgeDamping;
    looseStiffness_ = layout.looseStiffness, looseDamping_ = layout.looseDamping;

    const std::size_t scratch = 3 * static_cast<std::size_t>(stride_ + kLanes);
    accA_.assign(scratch, 0);
    accB_.assign(scratch, 0);
    upForce_.assign(scratch, 0);
    for (int x = 0; x < width_; ++x) {
        updateColumnBox(x);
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
        colorBusy_[x] = 1; // the mesh takes the new colours in the next frame
        targetMoved_[x] = 0;
    }
    std::fill(damp_ - kLead, damp_ - kLead + plane_, defaultDamping_);
    pushed_ = {};
}

bool SpringSheet::worksColors(int x, const SheetFrame& frame) const {
    return colorBusy_[x] != 0 || (frame.colorRevert && targetMoved_[x] != 0);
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
    float* acc = accA_.data();
    float* accLeft = accB_.data();
    const std::size_t lane = static_cast<std::size_t>(stride_ + kLanes);
    const std::size_t colorBase = static_cast<std::size_t>(firstColorColumn) * height_;
    auto finish = [&](int x, const float* columnAcc) {
        integrateColumn(x, columnAcc, vertices);
        if (stepColumnColors(x, frame) && !colors.empty()) {
            Color* out = colors.data() + (static_cast<std::size_t>(index(x, 0)) - colorBase);
            assert(x >= firstColorColumn && out + height_ <= colors.data() + colors.size());
            for (int y = 0; y < height_; ++y) {
                const std::size_t i = at(x, y);
                out[y] = {color_[i], color_[plane_ + i], color_[2 * plane_ + i], color_[3 * plane_ + i]};
            }
        }
    };
    for (int x = 0; x < width_; ++x) {
        const std::size_t col = at(x, 0);
        if (inRange(pushed_, x)) {
            float* const sources[3] = {ax_, ay_, az_};
            for (int c = 0; c < 3; ++c) {
                std::copy_n(sources[c] + col, stride_, acc + c * lane);
                std::fill_n(sources[c] + col, stride_, 0.0f);
            }
        } else {
            std::fill_n(acc, 3 * lane, 0.0f);
        }
        if (frame.springs) {
            stepColumnSprings(x, acc, x > 0 ? accLeft : nullptr);
        }
        if (x > 0) {
            finish(x - 1, accLeft);
        }
        std::swap(acc, accLeft);
    }
    if (width_ > 0) {
        finish(width_ - 1, accLeft);
    }
    pushed_ = {};
}

void SpringSheet::stepColumnSprings(int x, float* acc, float* accLeft) {
    const std::size_t lane = static_cast<std::size_t>(stride_ + kLanes);
    float* const ax = acc;
    float* const ay = acc + lane;
    float* const az = acc + 2 * lane;
    const F4 invMass = splat(inverseMass_);
    const std::size_t col = at(x, 0);

    if (accLeft != nullptr) {
        // Right springs: point1 is the left neighbour, point2 this column's point.
        const F4 k = splat(stiffness_);
        const F4 damping = splat(springDamping_);
        const F4 rest = splat(restRight_[x]);
        const F4 rest2 = rest * rest;
        const std::size_t left = col - stride_;
        for (int y = 0; y < stride_; y += kLanes) {
            const std::size_t i = col + y, j = left + y;
            const F4 dx = load(px_ + j) - load(px_ + i);
            const F4 dy = load(py_ + j) - load(py_ + i);
            const F4 dz = load(pz_ + j) - load(pz_ + i);
            const F4 d2 = dx * dx + dy * dy + dz * dz;
            const I4 stretched = d2 > rest2;
            const F4 inv = fastReciprocalSqrt(d2);
            const F4 pull = (d2 * inv - rest) * inv * k;
            const F4 fx = keepIf(stretched, dx * pull - (load(vx_ + i) - load(vx_ + j)) * damping) * invMass;
            const F4 fy = keepIf(stretched, dy * pull - (load(vy_ + i) - load(vy_ + j)) * damping) * invMass;
            const F4 fz = keepIf(stretched, dz * pull - (load(vz_ + i) - load(vz_ + j)) * damping) * invMass;
            store(accLeft + y, load(accLeft + y) - fx);
            store(accLeft + lane + y, load(accLeft + lane + y) - fy);
            store(accLeft + 2 * lane + y, load(accLeft + 2 * lane + y) - fz);
            store(ax + y, load(ax + y) + fx);
            store(ay + y, load(ay + y) + fy);
            store(az + y, load(az + y) + fz);
        }
    }

    // Up springs: point1 is the point below, point2 this one. Rows without a spring have zero
    // constants, so their force is zero; the force of row y + 1 acts on row y with the other sign.
    float* const fux = upForce_.data();
    float* const fuy = fux + lane;
    float* const fuz = fux + 2 * lane;
    for (int y = 0; y < stride_; y += kLanes) {
        const std::size_t i = col + y;
        const F4 rest = load(upRest_.data() + y);
        const F4 dx = load(px_ + i - 1) - load(px_ + i);
        const F4 dy = load(py_ + i - 1) - load(py_ + i);
        const F4 dz = load(pz_ + i - 1) - load(pz_ + i);
        const F4 d2 = dx * dx + dy * dy + dz * dz;
        const I4 stretched = d2 > rest * rest;
        const F4 inv = fastReciprocalSqrt(d2);
        const F4 k = load(upStiffness_.data() + y);
        const F4 damping = load(upDamping_.data() + y);
        const F4 pull = (d2 * inv - rest) * inv * k;
        store(fux + y, keepIf(stretched, dx * pull - (load(vx_ + i) - load(vx_ + i - 1)) * damping) * invMass);
        store(fuy + y, keepIf(stretched, dy * pull - (load(vy_ + i) - load(vy_ + i - 1)) * damping) * invMass);
        store(fuz + y, keepIf(stretched, dz * pull - (load(vz_ + i) - load(vz_ + i - 1)) * damping) * invMass);
    }
    for (int y = 0; y < stride_; y += kLanes) {
        store(ax + y, load(ax + y) + load(fux + y) - load(fux + y + 1));
        store(ay + y, load(ay + y) + load(fuy + y) - load(fuy + y + 1));
        store(az + y, load(az + y) + load(fuz + y) - load(fuz + y + 1));
    }

    // Anchor springs (rest length 0): the pull is the offset from the rest position itself.
    const int pattern = anchorPattern(x);
    const float* const ks = anchorStiffness_[pattern].data();
    const float* const cs = anchorDamping_[pattern].data();
    const F4 restX = splat(restX_[x]);
    for (int y = 0; y < stride_; y += kLanes) {
        const std::size_t i = col + y;
        const F4 dx = restX - load(px_ + i);
        const F4 dy = load(restY_.data() + y) - load(py_ + i);
        const F4 dz = -load(pz_ + i);
        const I4 away = (dx * dx + dy * dy + dz * dz) > 0.0f;
        const F4 k = load(ks + y);
        const F4 damping = load(cs + y);
        store(ax + y, load(ax + y) + keepIf(away, dx * k - load(vx_ + i) * damping) * invMass);
        store(ay + y, load(ay + y) + keepIf(away, dy * k - load(vy_ + i) * damping) * invMass);
        store(az + y, load(az + y) + keepIf(away, dz * k - load(vz_ + i) * damping) * invMass);
    }
}

void SpringSheet::integrateColumn(int x, const float* acc, std::span<Vector3> vertices) {
    const std::size_t lane = static_cast<std::size_t>(stride_ + kLanes);
    const std::size_t col = at(x, 0);
    const bool pushed = inRange(pushed_, x);
    const bool anyClamped = clampedInColumn_[x] > 0;
    const F4 minVelocity = splat(kMinVelocity);
    const F4 defaultDamping = splat(defaultDamping_);
    for (int y = 0; y < stride_; y += kLanes) {
        const std::size_t i = col + y;
        F4 vx = load(vx_ + i) + load(acc + y);
        F4 vy = load(vy_ + i) + load(acc + lane + y);
        F4 vz = load(vz_ + i) + load(acc + 2 * lane + y);
        F4 px = load(px_ + i) + vx;
        F4 py = load(py_ + i) + vy;
        F4 pz = load(pz_ + i) + vz;
        const I4 moving = (vx * vx + vy * vy + vz * vz) >= minVelocity;
        const F4 damping = pushed ? load(damp_ + i) : defaultDamping;
        vx = keepIf(moving, vx) * damping;
        vy = keepIf(moving, vy) * damping;
        vz = keepIf(moving, vz) * damping;
        if (anyClamped) {
            I4 frozen{};
            for (int k = 0; k < kLanes; ++k) {
                frozen[k] = y + k < height_ && clamped_[index(x, y + k)] != 0 ? -1 : 0;
            }
            vx = select(frozen, load(vx_ + i), vx), vy = select(frozen, load(vy_ + i), vy);
            vz = select(frozen, load(vz_ + i), vz);
            px = select(frozen, load(px_ + i), px), py = select(frozen, load(py_ + i), py);
            pz = select(frozen, load(pz_ + i), pz);
        }
        store(vx_ + i, vx), store(vy_ + i, vy), store(vz_ + i, vz);
        store(px_ + i, px), store(py_ + i, py), store(pz_ + i, pz);
    }
    if (pushed) {
        std::fill_n(damp_ + col, stride_, defaultDamping_);
    }
    if (vertices.empty()) {
        updateColumnBox(x);
        return;
    }
    // The mesh copy also finds the column's extent for the next frame's pushes.
    Vector3* out = vertices.data() + index(x, 0);
    float minX = px_[col], maxX = minX, minY = py_[col], maxY = minY;
    for (int y = 0; y < height_; ++y) {
        const float vxp = px_[col + y], vyp = py_[col + y];
        out[y] = {vxp, vyp, pz_[col + y]};
        minX = std::min(minX, vxp), maxX = std::max(maxX, vxp);
        minY = std::min(minY, vyp), maxY = std::max(maxY, vyp);
    }
    boxMinX_[x] = minX, boxMaxX_[x] = maxX, boxMinY_[x] = minY, boxMaxY_[x] = maxY;
}

bool SpringSheet::stepColumnColors(int x, const SheetFrame& frame) {
    if (!worksColors(x, frame)) {
        return false;
    }
    const bool revert = frame.colorRevert && targetMoved_[x] != 0;
    const std::size_t col = at(x, 0);
    const F4 tenth = splat(0.1f);
    const F4 settle = splat(kColorSettle);
    I4 changed{};
    I4 apart{};
    const F4 now = splat(frame.now);
    const F4 delay = splat(frame.colorRevertDelay);
    const F4 speed = splat(frame.colorRevertSpeed);
    for (int y = 0; y < stride_; y += kLanes) {
        const std::size_t i = col + y;
        const I4 due = (now - load(lastForce_ + i)) > delay;
        for (int c = 0; c < 4; ++c) {
            const std::size_t k = c * plane_ + i;
            F4 t = load(target_ + k);
            if (revert) {
                const F4 initial = load(initial_ + k);
                t += keepIf(due, (initial - t) * speed);
                t = select(abs(initial - t) < settle, initial, t);
                store(target_ + k, t);
                apart |= t != initial;
            }
            const F4 before = load(color_ + k);
            F4 after = before + (t - before) * tenth;
            after = select(abs(t - after) < settle, t, after);
            changed |= after != before;
            store(color_ + k, after);
        }
    }
    colorBusy_[x] = any(changed) ? 1 : 0;
    if (revert) {
        targetMoved_[x] = any(apart) ? 1 : 0;
    }
    return true;
}

void SpringSheet::streamFloor(const SheetFrame& frame, std::span<Vector3> vertices, std::span<Color> colors,
                              int firstColorColumn) {
    const std::size_t colorBase = static_cast<std::size_t>(firstColorColumn) * height_;
    for (int x = 0; x < width_; ++x) {
        const std::size_t col = at(x, 0);
        for (int y = 0; y < stride_; y += kLanes) {
            const std::size_t i = col + y;
            const F4 px = load(px_ + i), py = load(py_ + i), pz = load(pz_ + i);
            store(px_ + i, load(vx_ + i)), store(py_ + i, load(vy_ + i)), store(pz_ + i, load(vz_ + i));
            store(vx_ + i, px), store(vy_ + i, py), store(vz_ + i, pz);
        }
        Vector3* out = vertices.data() + index(x, 0);
        for (int y = 0; y < height_; ++y) {
            out[y] = {px_[col + y], py_[col + y], pz_[col + y]};
        }
        if (worksColors(x, frame) && !colors.empty()) {
            for (int c = 0; c < 4; ++c) {
                std::copy_n(target_ + c * plane_ + col, stride_, color_ + c * plane_ + col);
            }
            Color* dst = colors.data() + (static_cast<std::size_t>(index(x, 0)) - colorBase);
            for (int y = 0; y < height_; ++y) {
                const std::size_t i = col + y;
                dst[y] = {color_[i], color_[plane_ + i], color_[2 * plane_ + i], color_[3 * plane_ + i]};
            }
        }
    }
}

void SpringSheet::push(Vector3 c, Vector3 p, float force, float radius, Color color, bool hasColor, float now) {
    const float dragX = p.x - c.x;
    const float dragY = p.y - c.y;
    for (int x = 0; x < width_; ++x) {
        if (!(boxDistanceSquared(c.x, c.y, boxMinX_[x], boxMaxX_[x], boxMinY_[x], boxMaxY_[x]) < radius)) {
            continue;
        }
        bool touched = false;
        for (int y = 0; y < height_; ++y) {
            const std::size_t i = at(x, y);
            const float ex = c.x - px_[i];
            const float ey = c.y - py_[i];
            const float distance2 = ex * ex + ey * ey;
            if (!(distance2 < radius)) {
                continue;
            }
            const float w = radius - distance2;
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
            }
            touched = true;
        }
        if (touched) {
            if (hasColor) {
                colorBusy_[x] = 1;
                targetMoved_[x] = 1;
            }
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
            colorBusy_[x] = 1;
            targetMoved_[x] = 1;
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
