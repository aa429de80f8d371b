/*
 * Translates between world space and the local space in which the wrapped spline stores its
 * points. Writes are converted before they reach the spline; reads are taken from the spline first
 * and converted afterwards, so the curve mathematics runs in local space. The rebuild at the end
 * pushes edits into tube meshes at once.
 */
#include "platform/kits/SplineComponent.h"

#include "platform/core/GameObject.h"
#include "platform/kits/TubeGenerator.h"

namespace platform {

bool SplineComponent::setPoint(int index, const SplinePoint& point, SplineSpace space) {
    if (space == SplineSpace::Local) {
        return spline_.setPoint(index, point);
    }
    // Tangents are handle positions, so they convert as points like the position, while the normal
    // converts as a direction. Type, size and colour pass through unchanged.
    const Transform& t = transform();
    SplinePoint local = point;
    local.position = t.inverseTransformPoint(point.position);
    local.normal = t.inverseTransformDirection(point.normal);
    local.tangent = t.inverseTransformPoint(point.tangent);
    local.tangent2 = t.inverseTransformPoint(point.tangent2);
    return spline_.setPoint(index, local);
}

SplinePoint SplineComponent::getPoint(int index, SplineSpace space) const {
    // This is a copy, so converting it leaves the stored point alone.
    SplinePoint p = spline_.point(index);
    if (space == SplineSpace::World) {
        const Transform& t = transform();
        p.position = t.transformPoint(p.position);
        p.normal = t.transformDirection(p.normal);
        p.tangent = t.transformPoint(p.tangent);
        p.tangent2 = t.transformPoint(p.tangent2);
    }
    return p;
}

SplineSample SplineComponent::evaluate(double percent, SplineSpace space) const {
    SplineSample s = spline_.evaluate(percent);
    if (space == SplineSpace::World) {
        const Transform& t = transform();
        s.position = t.transformPoint(s.position);
        s.direction = t.transformDirection(s.direction);
        s.normal = t.transformDirection(s.normal);
    }
    return s;
}

Vector3 SplineComponent::evaluatePosition(double percent, SplineSpace space) const {
    const Vector3 p = spline_.evaluatePosition(percent);
    return space == SplineSpace::World ? transform().transformPoint(p) : p;
}

void SplineComponent::rebuild(bool forceFull) {
    for (TubeGenerator* tube : gameObject().getComponents<TubeGenerator>()) {
        // A tube on this object may have been set to follow another spline. Tubes on other objects
        // are not visited here, even if they follow this one.
        if (tube->spline() == this) {
            tube->refresh(forceFull);
        }
    }
}

} // namespace platform
