#pragma once

// The spline kit: curves through points set by index, and a tube mesh that follows them (the strands
// the face-wash pours leave on a slime).
//
// Pieces, from the bottom up:
//   Spline           (this file) the curve itself, a plain value: points (position, normal, size,
//                    colour, tangents) set by index, evaluated at a percent 0..1 of its length in
//                    segments. Catmull-Rom (through every point) or linear.
//   SplineComponent  a Spline on a game object; its points live in the object's local space and may
//                    be set in world space. rebuild() brings the tubes that follow it up to date now.
//   TubeMeshBuilder  turns a Spline into a Mesh: rings of N sides along the curve, sized and coloured
//                    per point, caps optional. Rebuilds only the tail after the first changed point,
//                    so a strand that gains one point a frame costs the same at 10 or 1000 points.
//   TubeGenerator    the component that keeps its object's MeshFilter mesh in step with a
//                    SplineComponent, at the end of each frame, while both are enabled. Switch either
//                    off and the strand stops following: the mesh keeps its last shape and moves with
//                    its object; switched on again it catches up.
//
// Growth: setting point `pointCount()` appends exactly one point; an index farther out is a content
// error (one log line, nothing changes). Points are never removed except by setPoints or clear.
//
// Curve: uniform Catmull-Rom through every point; the ends use mirrored phantom points (the first
// segment starts heading from point 0 toward point 1), so two points give a straight line. Size,
// colour and normal are interpolated linearly between the two points of a segment (no overshoot, so
// sizes stay positive). The point type and tangents are kept for kits that draw Bezier curves;
// Catmull-Rom ignores them. Percent is uniform per segment: percent k / segmentCount() is point k.
//
// Change tracking: every edit stamps the points it touched with a new revision, so a follower asks
// firstPointChangedSince(the revision it last saw) and redoes only what depends on those points.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

/// How the curve runs between points.
enum class SplineType { CatmullRom, Linear };

/// How a point's two tangents relate (SmoothMirrored is 0, what the strands use); kept, not used by
/// Catmull-Rom.
enum class SplinePointType { SmoothMirrored, Broken, SmoothFree };

/// One control point; defaults: up normal, size 1, white.
struct SplinePoint {
    SplinePointType type = SplinePointType::SmoothMirrored;
    Vector3 position;
    Vector3 normal = Vector3::up();
    float size = 1.0f; ///< thickness here: a tube's radius is size x its sizeScale
    Color color = Color::white();
    Vector3 tangent;  ///< Bezier handle before the point, a position in the spline's space
    Vector3 tangent2; ///< Bezier handle after the point
    friend bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

/// The curve at one place: direction is the unit tangent, normal is unit and perpendicular to it.
struct SplineSample {
    Vector3 position;
    Vector3 direction = Vector3::forward();
    Vector3 normal = Vector3::up();
    float size = 1.0f;
    Color color = Color::white();
};

class Spline {
public:
    /// Which curve runs through the points (Catmull-Rom unless set).
    SplineType type() const { return type_; }
    /// Changes the curve; every point counts as changed.
    void setType(SplineType type);

    /// Number of points.
    int pointCount() const { return static_cast<int>(points_.size()); }
    /// Number of segments between consecutive points (0 with fewer than two points).
    int segmentCount() const { return pointCount() > 1 ? pointCount() - 1 : 0; }
    /// All points in order.
    const std::vector<SplinePoint>& points() const { return points_; }
    /// The point at index; index must be inside (asserts).
    const SplinePoint& point(int index) const;

    /// Replaces point `index`, or appends it when index == pointCount(); any other index logs one line
    /// and returns false.
    bool setPoint(int index, const SplinePoint& point);
    /// Moves point `index` (appending a default point there when index == pointCount()); false and a
    /// log line for any index farther out. The other setters below behave the same.
    bool setPointPosition(int index, Vector3 position);
    /// Sets the normal of point `index`.
    bool setPointNormal(int index, Vector3 normal);
    /// Sets the size of point `index`.
    bool setPointSize(int index, float size);
    /// Sets the colour of point `index`.
    bool setPointColor(int index, Color color);
    /// Sets both tangents of point `index`.
    bool setPointTangents(int index, Vector3 tangent, Vector3 tangent2);
    /// Replaces every point; all count as changed.
    void setPoints(std::vector<SplinePoint> points);
    /// Removes every point.
    void clear();

    /// The curve at `percent` in [0, 1] (clamped); a default sample at the only point, or at the origin
    /// with none.
    SplineSample evaluate(double percent) const;
    /// The curve in segment `segment` (0 .. segmentCount() - 1) at u in [0, 1].
    SplineSample evaluateSegment(int segment, float u) const;
    /// The position at `percent`, cheaper than evaluate().
    Vector3 evaluatePosition(double percent) const;
    /// Approximate length: the polyline through `samplesPerSegment` samples per segment.
    float calculateLength(int samplesPerSegment = 8) const;

    /// Bumped by every change; followers remember the value they built from.
    std::uint64_t revision() const { return revision_; }
    /// Lowest point index changed after `revision` (pointCount() when none; 0 after a type change,
    /// setPoints or clear).
    int firstPointChangedSince(std::uint64_t revision) const;

private:
    SplinePoint* writablePoint(int index);
    Vector3 controlPosition(int index) const;

    SplineType type_ = SplineType::CatmullRom;
    std::vector<SplinePoint> points_;
    std::vector<std::uint64_t> stamps_; ///< revision of each point's last change
    std::uint64_t revision_ = 0;
    std::uint64_t resetRevision_ = 0; ///< last change that counts for every point
};

} // namespace platform
