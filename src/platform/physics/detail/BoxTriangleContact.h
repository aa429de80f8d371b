#pragma once

#include <LinearMath/btVector3.h>

namespace platform::detail {

/// How a box meets one triangle.
enum class BoxTriangleTouch {
    Apart,    ///< farther apart than the reach, or near only beyond the reference face's edges
    Face,     ///< resting face to face or a corner on the face: the contact holds its points
    EdgeFirst ///< an edge leads by far (or the triangle is degenerate): for a general closest-point test
};

/// One point where a box touches a triangle, in the box's space.
struct BoxTrianglePoint {
    btVector3 onTriangle; ///< on the triangle
    btScalar distance;    ///< from there to the box along the normal; negative where they overlap
};

/// Where a box touches one triangle, in the box's space.
struct BoxTriangleContact {
    BoxTriangleTouch touch = BoxTriangleTouch::Apart;
    btVector3 normal{0, 0, 0}; ///< unit, from the triangle toward the box; the same for every point
    int count = 0;             ///< points within the reach; at least one exactly when the touch is Face
    BoxTrianglePoint points[8];
};

/// Compares a box centred on the origin along the coordinate axes (these half sizes) with a triangle given in
/// the box's space; triangles have two sides (the normal faces the box's centre). When a box face lies within
/// about 8 degrees of the triangle, that face is the reference: the points are the parts of the triangle under it,
/// all with the face's normal, so a box resting on many small triangles gets one consistent normal. Otherwise the
/// triangle is: the points are the corners and edges of the box face turned most against it, with its normal.
/// Apart when some axis separates them by more than `reach` or no point under the reference face is within it;
/// EdgeFirst when an edge of one crossing the other would need far less push than the face (by half the box's
/// thickness), or the triangle has no area.
BoxTriangleContact boxTriangleContact(const btVector3& half, const btVector3 (&triangle)[3], btScalar reach);

} // namespace platform::detail
