/*
 * Forwards the game's static queries to the current PhysicsWorld and gives fallback answers when
 * there is none. The pointer pick and locate also need the main camera and use it in opposite
 * directions: one turns a screen point into a ray, the other turns an object into a screen point
 * and then checks it with a ray of its own.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

bool gReportedNoCamera = false;

} // namespace

PLATFORM_STATIC_RESET(Physics_noCameraReported) {
    gReportedNoCamera = false;
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world != nullptr && world->raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::current();
    return world != nullptr ? world->raycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::pointerPick(RaycastHit& hit, float distance, int layerMask) {
    return pointerPick(Input::pointerPosition(), hit, distance, layerMask);
}

bool Physics::pointerPick(Vector2 screenPosition, RaycastHit& hit, float distance, int layerMask) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        // Once, not every frame the pointer is held over a scene without a camera.
        if (!gReportedNoCamera) {
            Log::error("pointer pick: no main camera (an enabled Camera on an active object tagged MainCamera)");
            gReportedNoCamera = true;
        }
        return false;
    }
    // Finding a camera re-arms the report, so losing it again logs one more line.
    gReportedNoCamera = false;
    return raycast(camera->screenPointToRay(screenPosition), hit, distance, layerMask, QueryTriggers::Ignore);
}

Vector3 Physics::gravity() {
    const PhysicsWorld* world = PhysicsWorld::current();
    return world != nullptr ? world->gravity() : Vector3{0.0f, -9.81f, 0.0f};
}

// Without a world the value is dropped, not kept for the next one.
void Physics::setGravity(Vector3 gravity) {
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->setGravity(gravity);
    }
}

void Physics::syncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::current()) {
        world->syncTransforms();
    }
}

std::optional<LocatedPoint> Physics::locate(GameObject& object) {
    const std::vector<Collider*> colliders = object.getComponents<Collider>();
    if (colliders.empty()) {
        return std::nullopt;
    }
    const Collider* chosen = nullptr;
    for (const Collider* c : colliders) {
        // The first enabled collider is replaced at most once, by a solid one if it was a trigger:
        // trigger A, solid B, solid C gives B.
        if (c->isActiveAndEnabled() && (chosen == nullptr || (chosen->isTrigger() && !c->isTrigger()))) {
            chosen = c;
        }
    }
    const bool active = chosen != nullptr;
    if (!active) {
        // A disabled collider still gives a position, but `active` then keeps topmost false.
        chosen = colliders.front();
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return LocatedPoint{{}, false, false};
    }
    const Vector3 screen = camera->worldToScreenPoint(chosen->bounds().center);
    LocatedPoint located;
    located.point = {screen.x, screen.y};
    // Depth is checked too, because a point behind the camera can still project to x and y inside
    // the screen. The edges count as inside.
    located.onScreen = screen.z >= camera->nearClipPlane() && screen.z <= camera->farClipPlane() && screen.x >= 0.0f &&
                       screen.y >= 0.0f && screen.x <= static_cast<float>(Screen::width()) &&
                       screen.y <= static_cast<float>(Screen::height());
    RaycastHit hit;
    // All layers take part, so an object on layer 2 can be topmost and can also cover others.
    // Triggers count only when the chosen collider is one, so a trigger in front never hides a
    // solid. Objects are compared, not colliders: a hit on another collider of the same object is
    // enough.
    located.topmost = located.onScreen && active &&
                      raycast(camera->screenPointToRay(located.point), hit, kInfinity, LayerMask::kAllLayers,
                              chosen->isTrigger() ? QueryTriggers::Collide : QueryTriggers::Ignore) &&
                      hit.gameObject() == &object;
    return located;
}

} // namespace platform
