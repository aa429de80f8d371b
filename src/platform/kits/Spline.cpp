/*
 * Evaluates a straight or Catmull-Rom curve through a list of points, blending size, color and
 * normal along with the position. A percent from 0 to 1 is spread evenly over the segments, not
 * over the length: evaluate finds the segment and the fraction within it, and evaluateSegment does
 * the blending. Each edit raises a revision counter and stamps what it touched. A reader that
 * remembers a revision can then ask firstPointChangedSince where its own data went stale.
 */
#include "platform/kits/Spline.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>

namespace platform {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; the outer points only shape the slope, which is (p2 - p0) / 2
// at the start.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The derivative of catmullRom with respect to t, not normalized. The two formulas must be changed
// together, or directions stop matching the curve.
Vector3 catmullRomDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return 0.5f * ((p2 - p0) + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (2.0f * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (3.0f * t * t));
}

Vector3 anyPerpendicular(Vector3 direction) {
    // The cross product shrinks to zero for parallel vectors, so a direction close to up or down
    // uses right as its helper. The 0.9 limit presumes a direction of unit length.
    const Vector3 helper = std::fabs(direction.y) < 0.9f ? Vector3::up() : Vector3::right();
    return Vector3::cross(direction, helper).normalized();
}

} // namespace

void Spline::setType(SplineType type) {
    type_ = type;
    // A new type bends the whole curve, so the change is recorded as a reset and not on single
    // points.
    resetRevision_ = ++revision_;
}

const SplinePoint& Spline::point(int index) const {
    assert(index >= 0 && index < pointCount());
    return points_[static_cast<std::size_t>(index)];
}

// Shared entry of the single-point setters. An index equal to the count appends a default point:
// with 3 points, index 3 grows the list and index 4 is refused. The pointer must be used at once,
// since a later append may move the storage.
SplinePoint* Spline::writablePoint(int index) {
    if (index < 0 || index > pointCount()) {
        Log::error("spline: point " + std::to_string(index) + " is past the end (" + std::to_string(pointCount()) +
                   " points), ignored");
        return nullptr;
    }
    // Raised before stamping, so the stamp is newer than any revision read earlier.
    ++revision_;
    if (index == pointCount()) {
        points_.emplace_back();
        stamps_.push_back(revision_);
    } else {
        stamps_[static_cast<std::size_t>(index)] = revision_;
    }
    return &points_[static_cast<std::size_t>(index)];
}

bool Spline::setPoint(int index, const SplinePoint& point) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        *slot = point;
    }
    return slot != nullptr;
}

bool Spline::setPointPosition(int index, Vector3 position) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        slot->position = position;
    }
    return slot != nullptr;
}

bool Spline::setPointNormal(int index, Vector3 normal) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        slot->normal = normal;
    }
    return slot != nullptr;
}

bool Spline::setPointSize(int index, float size) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        slot->size = size;
    }
    return slot != nullptr;
}

bool Spline::setPointColor(int index, Color color) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        slot->color = color;
    }
    return slot != nullptr;
}

bool Spline::setPointTangents(int index, Vector3 tangent, Vector3 tangent2) {
    SplinePoint* slot = writablePoint(index);
    if (slot != nullptr) {
        slot->tangent = tangent;
        slot->tangent2 = tangent2;
    }
    return slot != nullptr;
}

void Spline::setPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    // Stamps alone could not report a list that became shorter or empty, because removed points
    // leave none behind; the reset revision does.
    resetRevision_ = ++revision_;
    stamps_.assign(points_.size(), revision_);
}

void Spline::clear() {
    setPoints({});
}

// Needs at least two points. With the first two at x = 0 and x = 1, index -1 gives 2 * 0 - 1 = -1.
Vector3 Spline::controlPosition(int index) const {
    const int last = pointCount() - 1;
    // Mirrored phantom points past the ends keep the end segments heading along their chord.
    if (index < 0) {
        return 2.0f * points_.front().position - points_[1].position;
    }
    if (index > last) {
        return 2.0f * points_.back().position - points_[static_cast<std::size_t>(last - 1)].position;
    }
    return points_[static_cast<std::size_t>(index)].position;
}

SplineSample Spline::evaluateSegment(int segment, float u) const {
    SplineSample sample;
    if (points_.empty()) {
        return sample;
    }
    if (points_.size() == 1) {
        const SplinePoint& only = points_.front();
        sample.position = only.position;
        sample.size = only.size;
        sample.color = only.color;
        const Vector3 n = Vector3::projectOnPlane(only.normal, sample.direction).normalized();
        // A normal parallel to the direction leaves nothing after the projection, so some
        // perpendicular takes its place.
        sample.normal = n == Vector3{} ? anyPerpendicular(sample.direction) : n;
        return sample;
    }
    assert(segment >= 0 && segment < segmentCount());
    u = std::clamp(u, 0.0f, 1.0f);
    const SplinePoint& a = points_[static_cast<std::size_t>(segment)];
    const SplinePoint& b = points_[static_cast<std::size_t>(segment + 1)];
    Vector3 derivative;
    if (type_ == SplineType::CatmullRom) {
        const Vector3 p0 = controlPosition(segment - 1);
        const Vector3 p3 = controlPosition(segment + 2);
        sample.position = catmullRom(p0, a.position, b.position, p3, u);
        derivative = catmullRomDerivative(p0, a.position, b.position, p3, u);
    } else {
        sample.position = Vector3::lerpUnclamped(a.position, b.position, u);
        derivative = b.position - a.position;
    }
    const Vector3 direction = derivative.normalized();
    // Two points at the same place give a zero derivative on a straight segment, so a fixed
    // direction stands in.
    sample.direction = direction == Vector3{} ? Vector3::forward() : direction;
    sample.size = a.size + (b.size - a.size) * u;
    sample.color = Color::lerp(a.color, b.color, u);
    const Vector3 normal = Vector3::lerpUnclamped(a.normal, b.normal, u);
    // The blended normal generally leans along the curve; removing that part makes it
    // perpendicular to the direction.
    const Vector3 perpendicular = Vector3::projectOnPlane(normal, sample.direction).normalized();
    sample.normal = perpendicular == Vector3{} ? anyPerpendicular(sample.direction) : perpendicular;
    return sample;
}

SplineSample Spline::evaluate(double percent) const {
    if (points_.size() < 2) {
        return evaluateSegment(0, 0.0f);
    }
    // With 4 segments, 0.625 scales to 2.5, which is segment 2 at u = 0.5.
    const double scaled = std::clamp(percent, 0.0, 1.0) * segmentCount();
    // At percent 1 the scaled value equals the segment count; the limit keeps the last segment,
    // with u = 1.
    const int segment = std::min(static_cast<int>(scaled), segmentCount() - 1);
    return evaluateSegment(segment, static_cast<float>(scaled - segment));
}

// Uses the same mapping as evaluate but skips direction, normal, size and color. A change to the
// mapping or the position formula belongs in both.
Vector3 Spline::evaluatePosition(double percent) const {
    if (points_.size() < 2) {
        return points_.empty() ? Vector3{} : points_.front().position;
    }
    const double scaled = std::clamp(percent, 0.0, 1.0) * segmentCount();
    const int segment = std::min(static_cast<int>(scaled), segmentCount() - 1);
    const auto u = static_cast<float>(scaled - segment);
    const SplinePoint& a = points_[static_cast<std::size_t>(segment)];
    const SplinePoint& b = points_[static_cast<std::size_t>(segment + 1)];
    if (type_ == SplineType::Linear) {
        return Vector3::lerpUnclamped(a.position, b.position, u);
    }
    return catmullRom(controlPosition(segment - 1), a.position, b.position, controlPosition(segment + 2), u);
}

// Adds up straight chords between evenly spaced percents, so a curved spline measures slightly
// short, and more samples bring it closer.
float Spline::calculateLength(int samplesPerSegment) const {
    assert(samplesPerSegment > 0);
    const int steps = segmentCount() * samplesPerSegment;
    float length = 0.0f;
    Vector3 previous = evaluatePosition(0.0);
    for (int i = 1; i <= steps; ++i) {
        const Vector3 next = evaluatePosition(static_cast<double>(i) / steps);
        length += Vector3::distance(previous, next);
        previous = next;
    }
    return length;
}

// Returns the lowest index stamped after the given revision, or the point count when nothing
// changed. With point 1 stamped 7 and point 4 stamped 9, and no later reset, revision 6 gives 1
// and revision 8 gives 4. On a Catmull-Rom curve a point also shapes earlier segments, back to the
// one starting two points before it.
int Spline::firstPointChangedSince(std::uint64_t revision) const {
    if (resetRevision_ > revision) {
        return 0;
    }
    for (std::size_t i = 0; i < stamps_.size(); ++i) {
        if (stamps_[i] > revision) {
            return static_cast<int>(i);
        }
    }
    return pointCount();
}

} // namespace platform
