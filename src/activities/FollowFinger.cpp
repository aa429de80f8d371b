/*
 * Each frame picks a target, either the finger's point on the plane or the start position, and
 * moves the object a share of the way there.
 */
#include "activities/FollowFinger.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

#include <cmath>

namespace slime {

using platform::Mathf;
using platform::Vector3;

void FollowFinger::start() {
    home_ = transform().position();
}

bool FollowFinger::fingerTarget(Vector3& target) const {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return false;
    }
    const platform::Ray ray = camera->screenPointToRay(platform::Input::pointerPosition());
    const float facing = Vector3::dot(ray.direction, planeNormal);
    if (std::abs(facing) < 1e-4f) {
        return false; // the ray runs along the plane
    }
    // The normal's length cancels out in this division. A result of zero or less means the plane
    // is not in front of the ray.
    const float distance = Vector3::dot(planePoint - ray.origin, planeNormal) / facing;
    if (distance <= 0.0f) {
        return false;
    }
    const Vector3 p = ray.getPoint(distance) + offset;
    // Clamped after the offset is added, so the box limits the object and not the fingertip.
    target = {Mathf::clamp(p.x, minimum.x, maximum.x), Mathf::clamp(p.y, minimum.y, maximum.y),
              Mathf::clamp(p.z, minimum.z, maximum.z)};
    return true;
}

void FollowFinger::update() {
    if (platform::Input::pointerDown()) {
        // Decided only at the press, so a drag that starts on the UI never takes hold.
        following_ = !platform::EventSystem::isPointerOverUI();
    } else if (!platform::Input::pointerHeld()) {
        following_ = false;
    }
    Vector3 target;
    if (following_) {
        if (!fingerTarget(target)) {
            // Without a target the object waits where it is, still following.
            return;
        }
    } else if (returnOnRelease) {
        target = home_;
    } else {
        return;
    }
    // At rate 14 and 60 frames per second this is about 0.21 of the gap; it stays below 1 however
    // long the frame.
    const float share = 1.0f - std::exp(-followRate * platform::Time::deltaTime());
    const Vector3 now = transform().position();
    transform().setPosition(now + (target - now) * share);
}

} // namespace slime
