#include "platform/physics/detail/BoxTriangleContact.h"

#include <algorithm>
#include <cmath>

namespace platform::detail {
namespace {

// cos(8 degrees): a box face this close to a triangle's plane takes the contact normal. Near 8 degrees the
// normal errs by sin(8) = 0.14 of the load, well below the friction that holds a resting piece.
constexpr btScalar kFlatCosine = 0.99f;

btScalar boxRadius(const btVector3& half, const btVector3& axis) {
    return half.x() * std::fabs(axis.x()) + half.y() * std::fabs(axis.y()) + half.z() * std::fabs(axis.z());
}

// How far the box and the triangle overlap along an axis (negative: the gap), in units of the axis' length.
btScalar overlapAlong(const btVector3& half, const btVector3 (&t)[3], const btVector3& axis) {
    const btScalar a = axis.dot(t[0]);
    const btScalar b = axis.dot(t[1]);
    const btScalar c = axis.dot(t[2]);
    const btScalar r = boxRadius(half, axis);
    return std::min(r - std::min({a, b, c}), std::max({a, b, c}) + r);
}

// Keeps the part of a convex polygon where `inside` (a signed distance per corner) is not negative, in
// place (Sutherland-Hodgman); returns the new count. Most polygons lie wholly on one side and are left alone.
template <class Inside>
int clip(btVector3* polygon, int count, Inside inside) {
    btScalar d[8];
    bool all = true;
    bool none = true;
    for (int i = 0; i < count; ++i) {
        d[i] = inside(polygon[i]);
        all = all && d[i] >= 0;
        none = none && d[i] < 0;
    }
    if (all || none) {
        return all ? count : 0;
    }
    btVector3 out[8];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 == count ? 0 : i + 1;
        if (d[i] >= 0) {
            out[kept++] = polygon[i];
        }
        if ((d[i] >= 0) != (d[j] >= 0)) {
            out[kept++] = polygon[i] + (polygon[j] - polygon[i]) * (d[i] / (d[i] - d[j]));
        }
    }
    std::copy(out, out + kept, polygon);
    return kept;
}

// The triangle clipped to the box face's rectangle: its corners and the crossings of its edges with the face's
// edges, measured along the face's normal.
void onBoxFace(const btVector3& half, const btVector3 (&t)[3], int axis, btScalar side, btScalar reach,
               BoxTriangleContact& contact) {
    btVector3 polygon[8] = {t[0], t[1], t[2]};
    int count = 3;
    for (const int across : {(axis + 1) % 3, (axis + 2) % 3}) {
        const btScalar bound = half[across];
        count = clip(polygon, count, [&](const btVector3& p) { return bound - p[across]; });
        count = clip(polygon, count, [&](const btVector3& p) { return bound + p[across]; });
    }
    contact.normal = btVector3(0, 0, 0);
    contact.normal[axis] = -side;
    for (int i = 0; i < count; ++i) {
        const btVector3& p = polygon[i];
        const btScalar distance = side * p[axis] - half[axis];
        if (distance <= reach) {
            contact.points[contact.count++] = {p, distance};
        }
    }
}

// The box face turned most against the triangle, clipped to the triangle's prism: the box corners over the
// triangle and the crossings of the box edges with the triangle's edges, measured along the triangle's normal.
void onTriangleFace(const btVector3& half, const btVector3 (&t)[3], const btVector3 (&edges)[3],
                    const btVector3& normal, int axis, btScalar side, btScalar reach, BoxTriangleContact& contact) {
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    const btScalar corners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    btVector3 polygon[8];
    for (int i = 0; i < 4; ++i) {
        polygon[i][axis] = side * half[axis];
        polygon[i][a] = corners[i][0] * half[a];
        polygon[i][b] = corners[i][1] * half[b];
    }
    int count = 4;
    for (int j = 0; j < 3; ++j) {
        btVector3 inward = normal.cross(edges[j]);
        if (inward.dot(t[(j + 2) % 3] - t[j]) < 0) {
            inward = -inward;
        }
        count = clip(polygon, count, [&](const btVector3& p) { return inward.dot(p - t[j]); });
    }
    contact.normal = normal;
    for (int i = 0; i < count; ++i) {
        const btVector3& p = polygon[i];
        const btScalar distance = normal.dot(p - t[0]);
        if (distance <= reach) {
            contact.points[contact.count++] = {p - normal * distance, distance};
        }
    }
}

} // namespace

BoxTriangleContact boxTriangleContact(const btVector3& half, const btVector3 (&t)[3], btScalar reach) {
    BoxTriangleContact contact;
    const btVector3 edges[3] = {t[1] - t[0], t[2] - t[1], t[0] - t[2]};
    btVector3 normal = edges[0].cross(edges[1]);
    const btScalar area2 = normal.length2();
    const btScalar size2 = std::max({edges[0].length2(), edges[1].length2(), edges[2].length2()});
    if (!(area2 > 1e-12f * size2 * size2)) {
        contact.touch = BoxTriangleTouch::EdgeFirst;
        return contact;
    }
    normal /= std::sqrt(area2);
    btScalar centreHeight = -normal.dot(t[0]);
    if (centreHeight < 0) {
        normal = -normal;
        centreHeight = -centreHeight;
    }
    // Separating axes: the triangle's normal, the box's axes and the nine edge-by-edge crossings.
    const btScalar faceOverlap = boxRadius(half, normal) - centreHeight;
    if (faceOverlap < -reach) {
        return contact;
    }
    for (int i = 0; i < 3; ++i) {
        const btScalar lo = std::min({t[0][i], t[1][i], t[2][i]});
        const btScalar hi = std::max({t[0][i], t[1][i], t[2][i]});
        if (std::min(half[i] - lo, hi + half[i]) < -reach) {
            return contact;
        }
    }
    // An edge leads when it would need less push than the face by more than half the box's thickness.
    const btScalar edgeLeads = faceOverlap - half[half.minAxis()];
    bool edgeFirst = false;
    for (const btVector3& e : edges) {
        const btVector3 axes[3] = {{0, -e.z(), e.y()}, {e.z(), 0, -e.x()}, {-e.y(), e.x(), 0}};
        for (const btVector3& axis : axes) {
            const btScalar axis2 = axis.length2();
            if (axis2 < 1e-8f * e.length2()) {
                continue; // the edge runs along a box axis, which the box's own axes cover
            }
            const btScalar overlap = overlapAlong(half, t, axis);
            if (overlap >= 0 && edgeLeads <= 0) {
                continue; // neither separated nor leading: no need for the axis' length
            }
            const btScalar length = std::sqrt(axis2);
            if (overlap < -reach * length) {
                return contact;
            }
            edgeFirst = edgeFirst || overlap < edgeLeads * length;
        }
    }
    if (edgeFirst) {
        contact.touch = BoxTriangleTouch::EdgeFirst;
        return contact;
    }
    const int axis = normal.absolute().maxAxis();
    const btScalar side = normal[axis] > 0 ? -1 : 1; // the box face that looks at the triangle
    if (std::fabs(normal[axis]) > kFlatCosine) {
        onBoxFace(half, t, axis, side, reach, contact);
    } else {
        onTriangleFace(half, t, edges, normal, axis, side, reach, contact);
    }
    // No point within reach under the reference face: whatever comes near lies beyond that face's edges, where
    // the neighbouring triangles of a mesh carry the box on their own faces.
    contact.touch = contact.count > 0 ? BoxTriangleTouch::Face : BoxTriangleTouch::Apart;
    return contact;
}

} // namespace platform::detail
