#pragma once

// A Spline on a game object (see Spline.h for the kit). Its points are kept in the object's local
// space, so the curve moves with the object; setPoint and evaluate convert from and to world space
// on request, with the object's pose at the moment of the call. Sizes are not scaled.
//
// Switching the component off stops its tubes from following it (TubeGenerator): points set
// meanwhile are kept and show once it is switched on again.

#include "platform/core/Component.h"
#include "platform/kits/Spline.h"

namespace platform {

/// Which space positions and directions passed to or read from a SplineComponent are in.
enum class SplineSpace { World, Local };

class SplineComponent final : public Component {
public:
    /// The curve, in the object's local space.
    const Spline& spline() const { return spline_; }
    /// The curve for direct edits, in local space.
    Spline& spline() { return spline_; }

    /// The curve type.
    SplineType type() const { return spline_.type(); }
    /// Sets the curve type (every point counts as changed).
    void setType(SplineType type) { spline_.setType(type); }
    /// Number of points.
    int pointCount() const { return spline_.pointCount(); }

    /// Sets point `index` given in `space` (appending when index == pointCount(); farther out logs one
    /// line and returns false). World positions, normals and tangents are converted into local space.
    bool setPoint(int index, const SplinePoint& point, SplineSpace space);
    /// Point `index` in `space`; index must be inside (asserts).
    SplinePoint getPoint(int index, SplineSpace space) const;
    /// The curve at `percent` in `space`.
    SplineSample evaluate(double percent, SplineSpace space) const;
    /// The position at `percent` in `space`.
    Vector3 evaluatePosition(double percent, SplineSpace space) const;

    /// Brings every TubeGenerator on this object that follows this spline up to date now (fully when
    /// asked), whether or not either is switched on.
    void rebuild(bool forceFull = false);

private:
    Spline spline_;
};

} // namespace platform
