#pragma once

// The spring sheet's simulation data and passes, laid out for one streaming pass per frame.
//
// Points are stored column by column (x outer, y inner) as structure-of-arrays floats; each column is
// padded to a whole number of four-lane blocks, and the padding lanes hold zeros that no spring or
// push ever moves. Rest positions are not stored per point: the sheet is a regular grid, so a rest
// position is (columnRestX[x], rowRestY[y], 0). Spring constants are uniform for neighbour springs and
// one of three per-column patterns for anchor springs (border column, loose-line column, other), so a
// frame reads and writes only positions, velocities and, where they still move, colours.
//
// One frame is a single pass over the columns: the springs of column x complete the accelerations of
// column x - 1, which is then integrated while its data is still in the cache. That gives exactly the
// order "every spring, then every point": a spring only reads points of its own column and the one
// to its left, and column x - 1 is integrated after the last spring that reads it.
//
// The pass runs on 16, 8 or 4 lanes as the CPU allows (activities/detail/Simd.h), with the same results. Columns
// at rest, whose points and neighbours had no velocity and no acceleration in the last frame, are
// left out: they would compute the same forces and stay as they are.
//
// Pushes between frames add their accelerations and damping factors into dense per-point arrays and
// widen the range of columns the next frame must read them from; outside that range they are zero and
// the default damping. Colours are worked only in the rows that may still change (or, with colour
// revert on, whose targets differ from the initial colours), and only those columns are written to
// the mesh. VectorGrid owns one of these; nothing else does.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace slime::detail {

/// What building a sheet needs from VectorGrid's settings.
struct SheetLayout {
    int width = 0;
    int height = 0;
    float scale = 0.1f;
    float mass = 1.0f;
    float damping = 0.98f;
    platform::Color thickColor{0, 1, 0, 1};
    platform::Color thinColor{1, 1, 1, 0.5f};
    int thickSpacingX = 6;
    int thickSpacingY = 6;
    float stiffness = 0.28f;
    float springDamping = 0.06f;
    float edgeStiffness = 1.0f;
    float edgeDamping = 0.1f;
    float looseStiffness = 0.002f;
    float looseDamping = 0.002f;
    int looseInterval = 3; ///< below 1: no loose springs
    float restScalar = 1.0f;
};

/// What one frame does besides moving the points.
struct SheetFrame {
    bool springs = false;       ///< springs act (a press, or the delay after it)
    bool colorRevert = false;   ///< targets fade back to the initial colours
    float now = 0;              ///< game time
    float colorRevertDelay = 0; ///< seconds after a point's last push before it fades back
    float colorRevertSpeed = 0; ///< fraction per frame, already clamped to 0..1
};

/// A half-open range of columns; empty when begin >= end.
struct ColumnRange {
    int begin = 0;
    int end = 0;
    bool empty() const { return begin >= end; }
};

/// A half-open range of rows of one column; empty when begin >= end.
struct RowRange {
    int begin = 0;
    int end = 0;
    bool empty() const { return begin >= end; }
    /// Grows to hold row y.
    void add(int y) {
        begin = empty() ? y : std::min(begin, y);
        end = empty() ? y + 1 : std::max(end, y + 1);
    }
};

/// How a push's weight falls off from the finger: Parabola is radius - d^2 (the sheet's own rule), Bell
/// is (radius - d^2)^2 / radius, the same at the centre and at the edge of the reach but flat at both.
enum class PushFalloff { Parabola = 0, Bell = 1 };

/// One spring as the grid shows it: points as sheet indices (x * height + y), -1 for none.
struct SheetSpring {
    int point1 = -1;
    int point2 = -1;
    float stiffness = 0;
    float damping = 0;
    float restDistance = 0;
};

class SpringSheet {
public:
    /// Squared speed below which a point's velocity is zeroed.
    static constexpr float kMinVelocity = 0.000001f;
    /// Spring kinds, in the grid's order: to the left neighbour, to the lower one, to the rest position.
    enum SpringKind { Right = 0, Up = 1, Anchor = 2 };

    /// Points of the layout at rest, displayed red and fading to their line colours; layout sizes
    /// below 1 give an empty sheet.
    void build(const SheetLayout& layout);
    /// Every point to rest with no motion and all three colours `color`; mass (when > 0) and damping
    /// are taken again; springs stay.
    void reset(platform::Color color, float mass, float damping);

    int width() const { return width_; }
    int height() const { return height_; }
    int pointCount() const { return width_ * height_; }

    /// Lanes of the pass this CPU runs: 16 (AVX-512), 8 (AVX2) or 4.
    static int passWidth();
    /// Runs the passes with `lanes` lanes (16, 8 or 4, at most passWidth()) from now on: for tests that
    /// compare the widths.
    static void forcePassWidth(int lanes);
    /// The columns whose points the next step() with these settings may move (and writes to the mesh);
    /// the others are at rest where the same forces keep them as they are.
    ColumnRange awakeColumns(const SheetFrame& frame) const;
    /// With true, every column is worked every frame (to compare, and for the benchmark).
    void stayAwake(bool awake);
    /// The columns whose colours the next step() with these settings works (and writes).
    ColumnRange colorColumns(const SheetFrame& frame) const;
    /// One frame: springs (if asked), integration, colours. Writes the positions of the awake columns
    /// into `vertices` (one per point in mesh order, or empty) and the colours of the columns it works into `colors`,
    /// which starts at column `firstColorColumn` (or is empty).
    void step(const SheetFrame& frame, std::span<platform::Vector3> vertices, std::span<platform::Color> colors,
              int firstColorColumn);
    /// The memory floor of step(): the same arrays read and written with plain copies, no arithmetic.
    void streamFloor(const SheetFrame& frame, std::span<platform::Vector3> vertices, std::span<platform::Color> colors,
                     int firstColorColumn);

    /// The touch push: points whose planar squared distance to `c` is below `radius` are pushed along
    /// (p - c) in x, y and -w in z (0 when |z| > 2), damped for the next frame and, with `hasColor`,
    /// tinted toward `color` (rgb only, by w x 7 at most all the way). Positions in the sheet's space.
    /// w is radius - d^2, or its bell form (PushFalloff).
    void push(platform::Vector3 c, platform::Vector3 p, float force, float radius, platform::Color color, bool hasColor,
              float now, PushFalloff falloff = PushFalloff::Parabola);
    /// The touch tint: points closer than `radius` move their rgb target toward `color` by
    /// 1 - distance / radius.
    void tint(platform::Vector3 position, float radius, platform::Color color);

    /// Smooth grid normals (central differences, one-sided at the border), front toward -z at rest.
    void normals(std::span<platform::Vector3> out) const;
    /// All displayed colours in mesh order.
    void colors(std::span<platform::Color> out) const;

    int index(int x, int y) const { return x * height_ + y; }
    platform::Vector3 position(int x, int y) const;
    platform::Vector3 restPosition(int x, int y) const;
    platform::Vector3 velocity(int x, int y) const;
    /// The acceleration pushes gathered for the coming frame (springs add theirs during it).
    platform::Vector3 acceleration(int x, int y) const;
    platform::Color color(int x, int y) const;
    platform::Color targetColor(int x, int y) const;
    platform::Color initialColor(int x, int y) const;
    float damping(int x, int y) const;
    float defaultDamping() const { return defaultDamping_; }
    float inverseMass() const { return inverseMass_; }
    float lastForceTime(int x, int y) const;
    bool stiff(int x, int y) const;
    bool clamped(int x, int y) const;
    /// A clamped point keeps its position and velocity.
    void setClamped(int x, int y, bool clamped);
    /// The spring of this kind of point (x, y); point1 -1 when the point has none.
    SheetSpring spring(int x, int y, SpringKind kind) const;

private:
    int at(int x, int y) const { return x * stride_ + y; }
    template <class V>
    [[gnu::always_inline]] inline void stepColumns(bool springs, std::span<platform::Vector3> vertices);
    void step16(bool springs, std::span<platform::Vector3> vertices);
    void step8(bool springs, std::span<platform::Vector3> vertices);
    bool worksColors(int x, const SheetFrame& frame) const;
    RowRange colorRows(int x, const SheetFrame& frame) const;
    RowRange stepColumnColors(int x, const SheetFrame& frame);
    void markColor(int x, int y);
    bool isAwake(int x, bool springs) const;
    void markAwake(bool springs);
    void updateColumnBox(int x);
    void markColors(int x);
    /// 0 for a border column, 1 for an inner column on a loose line, 2 for the others.
    int anchorPattern(int x) const;
    /// The anchor of row y in a column of this pattern: none, edge or loose.
    int anchorKind(int pattern, int y) const;

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0; ///< height rounded up to whole lane blocks
    float stiffness_ = 0;
    float springDamping_ = 0;
    float edgeStiffness_ = 0, edgeDamping_ = 0;
    float looseStiffness_ = 0, looseDamping_ = 0;
    int looseInterval_ = 0;
    float inverseMass_ = 1.0f;
    float defaultDamping_ = 0.98f;

    // Per point, column-major with stride_; kLead leading floats let a column read y - 1 at y = 0.
    std::vector<float> store_;
    float* px_ = nullptr;
    float* py_ = nullptr;
    float* pz_ = nullptr;
    float* vx_ = nullptr;
    float* vy_ = nullptr;
    float* vz_ = nullptr;
    float* ax_ = nullptr; ///< push accelerations for the next frame, zero outside pushed_
    float* ay_ = nullptr;
    float* az_ = nullptr;
    float* damp_ = nullptr;  ///< next frame's damping, the default outside pushed_
    float* color_ = nullptr; ///< four planes r, g, b, a of n floats each
    float* target_ = nullptr;
    float* initial_ = nullptr;
    float* lastForce_ = nullptr;
    std::vector<std::uint8_t> stiff_;
    std::vector<std::uint8_t> clamped_;
    std::vector<int> clampedInColumn_;
    std::size_t plane_ = 0; ///< floats per colour plane

    // Per column and per row.
    std::vector<float> restX_;                    ///< rest x of each column
    std::vector<float> restY_;                    ///< rest y of each row (stride_ long, zero padding)
    std::vector<float> rowValid_;                 ///< 1 for a row of the grid, 0 for padding
    std::vector<float> restRight_;                ///< rest length of the Right springs of column x (x > 0)
    std::vector<float> upStiffnessRest_, upRest_; ///< per row; zero where no Up spring
    std::vector<float> upRest2_;                  ///< per row; infinite where no Up spring
    /// Per row for each column pattern, times the inverse mass.
    std::vector<float> anchorStiffness_[3], anchorDamping_[3];
    void scaleRowConstants();
    SheetLayout layout_;
    std::vector<RowRange> busyRows_;   ///< rows whose colours may still move toward their targets
    std::vector<RowRange> revertRows_; ///< rows whose targets may differ from the initial colours
    std::vector<float> boxMinX_, boxMaxX_, boxMinY_, boxMaxY_; ///< current planar extent of each column
    ColumnRange pushed_;
    std::vector<std::uint8_t> awake_; ///< columns worked in this frame
    std::vector<std::uint8_t> moved_; ///< columns whose points changed in the last frame
    bool wakeAll_ = true;
    bool lastSprings_ = false;
    bool stayAwake_ = false;

    // Scratch for one frame, reused.
    std::vector<float> accA_, accB_, upForceA_, upForceB_;
    float* acc_[2] = {};     ///< the two accumulation columns, cache-line aligned in accA_ and accB_
    float* upForce_[2] = {}; ///< likewise for the Up forces
};

/// The sheet's fast square root of z >= 0: an integer estimate of 1 / sqrt(z) and one Newton step,
/// times z; 0 for 0.
float fastSqrt(float z);

} // namespace slime::detail
