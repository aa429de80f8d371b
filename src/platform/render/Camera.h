#pragma once

// A Camera is the eye a scene is seen through: a perspective projection placed at its object's world
// position and rotation (scale is ignored), looking along the object's +z with +y up. It draws nothing
// itself; the renderer draws the scene once per enabled camera, in depth order, through viewMatrix() and
// projectionMatrix(), and the pointer pick and the scenario runner turn screen pixels into rays through
// the same two matrices, so what is picked is what is seen.
//
// Screen positions are pixels of the whole drawable area (Screen::width() x Screen::height()), origin
// bottom-left, y up. The aspect follows the screen unless set. Camera::main() is the first enabled
// camera (in the order they were enabled) on an active object tagged "MainCamera".
//
//     auto* camera = object->addComponent<platform::Camera>();
//     object->setTag("MainCamera");
//     platform::Ray ray = platform::Camera::main()->screenPointToRay(platform::Input::pointerPosition());

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace platform {

class Camera final : public Component {
public:
    /// The first enabled camera on an active object tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    /// Every enabled camera on an active object, by depth (lower first), ties in the order they were enabled.
    static std::vector<Camera*> allCameras();

    /// Vertical field of view in degrees; 60 by default. Values are kept in [0.01, 179] when used.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// Width over height: the screen's unless set with setAspect.
    float aspect() const;
    /// Fixes the aspect (values <= 0 are ignored when used); resetAspect() follows the screen again.
    void setAspect(float aspect);
    void resetAspect() { aspectSet_ = false; }
    /// Near clip distance, 0.3 by default; at least 0.01 when used.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance) { near_ = distance; }
    /// Far clip distance, 1000 by default; kept beyond the near plane when used.
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance) { far_ = distance; }
    /// What the renderer clears the colour buffer to before this camera draws.
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color) { background_ = color; }
    /// Draw order among cameras: lower depth draws first, so a higher one draws on top.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    /// Layers this camera draws (bit n for layer n); all by default. Picking does not use it.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }

    /// Size of the area the camera renders to, in pixels (the whole screen).
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to view space: the inverse of the object's world position and rotation with unit scale.
    /// View space is left-handed with the camera at the origin looking along +z.
    Matrix4x4 viewMatrix() const;
    /// View space to OpenGL clip space (Matrix4x4::perspective with this camera's numbers).
    Matrix4x4 projectionMatrix() const;

    /// The ray from the near plane through the pixel, heading away from the camera; its origin lies on
    /// the near plane, so anything nearer than it is not hit.
    Ray screenPointToRay(Vector2 pixels) const;
    /// Pixel x and y of a world point, and in z its distance in front of the camera along the view axis
    /// (negative behind it, where x and y come out mirrored). A point on the camera's own plane gives the
    /// screen centre.
    Vector3 worldToScreenPoint(Vector3 world) const;
    /// The world point at pixel (x, y) and distance z along the view axis: the inverse of worldToScreenPoint.
    Vector3 screenToWorldPoint(Vector3 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float clampedNear() const;
    float clampedFar() const;
    float clampedFieldOfView() const;

    float fieldOfView_ = 60.0f;
    float aspect_ = 0.0f;
    bool aspectSet_ = false;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.30f, 0.47f, 0.0f};
    float depth_ = -1.0f;
    int cullingMask_ = -1;
};

} // namespace platform
