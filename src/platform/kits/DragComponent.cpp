/*
 * Moves the object by casting the pointer's screen position onto a plane in each update. The first
 * held frame that hits the plane stores plane and offset; later frames reuse both until the
 * pointer is released, the main camera is gone or the component is disabled.
 */
#include "platform/kits/DragComponent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace platform {

std::optional<Vector3> DragPlane::intersect(const Ray& ray) const {
    const float facing = Vector3::dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // The length of the normal cancels out. From (0, 0, -10) along (0, 0, 1) to a plane at the
    // origin with normal (0, 0, -1), this is -10 / -1 = 10.
    const float distance = Vector3::dot(point - ray.origin, normal) / facing;
    if (distance < 0.0f) {
        return std::nullopt;
    }
    return ray.getPoint(distance);
}

void DragComponent::update() {
    if (!Input::pointerHeld()) {
        dragging_ = false;
        reportedNoCamera_ = false;
        return;
    }
    Camera* camera = Camera::main();
    if (camera == nullptr) {
        // Once per hold: a scene without a main camera would otherwise log every frame.
        if (!reportedNoCamera_) {
            Log::error("drag on '" + gameObject().name() + "': no main camera");
            reportedNoCamera_ = true;
        }
        dragging_ = false;
        return;
    }
    const Ray ray = camera->screenPointToRay(Input::pointerPosition());
    if (!dragging_) {
        const DragPlane plane =
            fixedPlane_ ? *fixedPlane_ : DragPlane{transform().position(), camera->transform().forward()};
        if (const std::optional<Vector3> hit = plane.intersect(ray)) {
            // The plane is kept for the whole drag, so a turning camera or a setPlane call does
            // not shift it midway.
            activePlane_ = plane;
            offset_ = transform().position() - *hit;
            dragging_ = true;
        }
        // The object does not move in this frame; after a miss the next held frame tries again.
        return;
    }
    if (const std::optional<Vector3> hit = activePlane_.intersect(ray)) {
        transform().setPosition(*hit + offset_);
    }
}

} // namespace platform
