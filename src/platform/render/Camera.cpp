/*
 * Keeps the list of enabled cameras and converts between world and screen positions. onEnable()
 * and onDisable() maintain the list by id, while main() and allCameras() walk it and leave out
 * cameras on inactive objects. The matrices are computed on each call from the transform, the
 * screen size and the clamped lens values, so changes to these show at once.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/math/Vector4.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Enabled cameras in the order they were enabled. Ids rather than pointers, so a camera deleted
// without its onDisable (it cannot be, but a stale entry must never be dereferenced) just drops out.
std::vector<ObjectId>& enabledCameras() {
    static std::vector<ObjectId> list;
    return list;
}

// Calls fn for each live camera until it returns false. fn must not enable or disable cameras,
// since that would change the list during the walk.
template <class Fn>
void forEachLiveCamera(Fn&& fn) {
    for (const ObjectId& id : enabledCameras()) {
        // The cast holds because only Camera::onEnable() adds ids to this list.
        auto* camera = static_cast<Camera*>(Object::resolve(id));
        if (camera != nullptr && camera->gameObject().activeInHierarchy() && !fn(camera)) {
            return;
        }
    }
}

} // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    forEachLiveCamera([&](Camera* camera) {
        if (camera->gameObject().compareTag("MainCamera")) {
            found = camera;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    forEachLiveCamera([&](Camera* camera) {
        out.push_back(camera);
        return true;
    });
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

void Camera::onEnable() {
    enabledCameras().push_back(id());
}

void Camera::onDisable() {
    std::erase(enabledCameras(), id());
}

float Camera::aspect() const {
    // An aspect of zero or below is ignored in favour of the screen's own ratio.
    if (aspectSet_ && aspect_ > 0.0f) {
        return aspect_;
    }
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

void Camera::setAspect(float aspect) {
    aspect_ = aspect;
    aspectSet_ = true;
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::clampedNear() const {
    return std::max(near_, 0.01f);
}

float Camera::clampedFar() const {
    // Keeps far beyond near, so the depth range cannot be empty: near 0.3 with far 0.1 gives 0.31.
    return std::max(far_, clampedNear() + 0.01f);
}

float Camera::clampedFieldOfView() const {
    // Stays inside 0 to 180 degrees, where the half angle's tangent is finite and above zero.
    return std::clamp(fieldOfView_, 0.01f, 179.0f);
}

Matrix4x4 Camera::viewMatrix() const {
    // The exact inverse of a rigid pose: rotate back, after moving the camera to the origin.
    const Transform& t = transform();
    const Quaternion inverse = t.rotation().inverse();
    return Matrix4x4::rotate(inverse) * Matrix4x4::translate(-t.position());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::perspective(clampedFieldOfView(), aspect(), clampedNear(), clampedFar());
}

Ray Camera::screenPointToRay(Vector2 pixels) const {
    // The point at depth 1 gives the direction from the camera, while the ray itself begins on the
    // near plane.
    const Vector3 viewDirection = screenToWorldPoint(Vector3{pixels.x, pixels.y, 1.0f}) - transform().position();
    const Vector3 origin = screenToWorldPoint(Vector3{pixels.x, pixels.y, clampedNear()});
    return Ray(origin, viewDirection);
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 view = viewMatrix().multiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * toVector4(view, 1.0f);
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    // A point in the camera's own plane has no projection, so the screen centre at depth 0 stands
    // in and the division by zero is avoided.
    if (clip.w == 0.0f) {
        return {w * 0.5f, h * 0.5f, 0.0f};
    }
    // Maps -1..1 to pixels: 0.5 on an 800 wide screen gives 600. The z returned is view depth,
    // negative behind the camera, where x and y come out mirrored.
    return {(clip.x / clip.w + 1.0f) * 0.5f * w, (clip.y / clip.w + 1.0f) * 0.5f * h, view.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    // Undo the projection's x and y scale at view depth z (clip w equals view z).
    const Matrix4x4 projection = projectionMatrix();
    const float ndcX = 2.0f * screen.x / static_cast<float>(pixelWidth()) - 1.0f;
    const float ndcY = 2.0f * screen.y / static_cast<float>(pixelHeight()) - 1.0f;
    // screen.z is the depth along the camera's forward axis, not the distance to the point; at 0
    // the result is the camera's position.
    const Vector3 view{ndcX * screen.z / projection.at(0, 0), ndcY * screen.z / projection.at(1, 1), screen.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

} // namespace platform
