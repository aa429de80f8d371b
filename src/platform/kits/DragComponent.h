#pragma once

// The touch kit's drag: while the primary pointer is held, the object follows it across a plane.
// When a drag begins (the first frame the pointer is held while this is enabled) the component takes
// the plane (by default the one through the object's position then, facing the main camera; or a
// fixed world plane given with setPlane) and the offset from the pointer's point on it to the object;
// every later frame of the drag it puts the object at the pointer's point plus that offset, so the
// object does not jump to the finger. Releasing the pointer or switching the component off ends the
// drag. It moves the object in update, so tweens, animators and a LocalPositionConstraint (lateUpdate)
// act after it.

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace platform {

/// The points p with dot(p - point, normal) == 0, in world space; normal need not be unit length.
struct DragPlane {
    Vector3 point;
    Vector3 normal = Vector3::back();

    /// Where the ray crosses the plane at or ahead of its origin; nullopt when parallel or behind.
    std::optional<Vector3> intersect(const Ray& ray) const;
};

class DragComponent final : public Component {
public:
    /// Drags on this fixed world plane from the next drag on.
    void setPlane(DragPlane plane) { fixedPlane_ = plane; }
    /// Drags on the plane through the object facing the main camera (the default) from the next drag on.
    void useCameraFacingPlane() { fixedPlane_.reset(); }
    /// True between the start and the end of a drag.
    bool isDragging() const { return dragging_; }

protected:
    void update() override;
    void onDisable() override { dragging_ = false; }

private:
    bool dragging_ = false;
    bool reportedNoCamera_ = false;
    DragPlane activePlane_;
    Vector3 offset_;
    std::optional<DragPlane> fixedPlane_;
};

} // namespace platform
