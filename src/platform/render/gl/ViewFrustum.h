#pragma once

// The six planes of a camera's view volume, taken from its view-projection matrix (Gribb and Hartmann's
// rows-of-the-matrix construction, for OpenGL's clip space of -w..w on every axis). A frame tests each
// item's world box against them and skips those wholly outside: a software rasteriser transforms every
// vertex it is given, seen or not, and a workshop keeps hundreds of pieces off screen on its shelves.
// The test is conservative: a box that straddles a corner of the volume may be drawn for nothing, a
// box that shows is never skipped.

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace platform::gl {

class ViewFrustum {
public:
    /// The volume that `viewProjection` maps into clip space.
    static ViewFrustum fromViewProjection(const Matrix4x4& viewProjection);

    /// False only when the axis-aligned box lies wholly outside one of the planes.
    bool mayShow(Vector3 center, Vector3 extents) const;

private:
    struct Plane {
        Vector3 normal;
        float offset = 0.0f;
    };
    Plane planes_[6];
};

} // namespace platform::gl
