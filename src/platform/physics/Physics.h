#pragma once

// Physics: colliders, rigid bodies, ray casts and trigger contacts, on Bullet.
//
// Set-up. The program (or a test) makes one PhysicsWorld and adds it to the engine; it owns the Bullet
// world and every Bullet object in it, and registers the "physics" screen locator. Components hold
// only their settings and a slot number in the world; a slot knows its component from onEnable to
// onDisable (which every enabled component gets before it is deleted), Bullet objects carry slot
// numbers, and whatever leaves the world (hits, trigger calls) refers to colliders by id. Without a
// world, colliders and bodies do nothing and queries find nothing.
//
//     platform::PhysicsWorld physics;
//     engine.addSubsystem(&physics);
//     auto* box = piece->addComponent<platform::BoxCollider>();
//     box->setSize({0.2f, 0.2f, 0.2f});
//     auto* body = piece->addComponent<platform::Rigidbody>(platform::RigidbodyDef{.isKinematic = true});
//     ...
//     platform::RaycastHit hit;
//     if (platform::Physics::pointerPick(hit) && hit.tag() == "heartbox") { ... }
//     body->setIsKinematic(false);
//     body->addRelativeForce({0, 2.5f, 0}, platform::ForceMode::Impulse);
//
// Shapes and transforms. A collider's shape sits at its object's world position and rotation, sized by
// its lossy scale. Before every fixed step and every query the world compares each shape's object
// (its local values and its parents') with what it last saw and moves only what changed, so game code
// just moves objects. Enabling, disabling, deactivating and destroying take effect at once. Layers are
// read at query time; there is no layer collision matrix (every layer collides with every layer).
//
// Fixed step. Inside each engine fixed step (after fixedUpdate and fixed-step routines) the world syncs,
// steps Bullet by exactly the fixed step, then sets every awake dynamic body's object to the body's
// new pose, then finds trigger contacts and calls the game. Nothing in the game runs while Bullet runs.
//
// Resting. The contact solver makes 6 passes per fixed step (PhysicsWorld::setSolverIterations). A body
// that stays under 0.1 units/s and 0.1 rad/s for 2 s falls asleep together with the bodies it touches
// (bodies merely near it do not count) and wakes when one of them is touched, pushed or moved by hand.
//
// Ray casts return the nearest hit within a distance (endless by default) on a layer mask (all layers
// but 2, "Ignore Raycast", by default), skipping triggers unless asked. A ray that starts inside a solid
// shape does not hit that shape; mesh colliders are hit on their front faces only. The pointer pick is
// the game's common query: a ray from Camera::main() through the primary pointer, 100 units long.
//
// Triggers. A pair reports when at least one of its colliders is a trigger and both are enabled on
// active, distinct objects; unlike the engine we model, no rigid body is needed, so a static trigger
// sees a static collider (scenes need no helper bodies to get their calls). After each fixed step every
// new pair calls onTriggerEnter(other) once on every component of each of its two objects (the
// trigger's object first; disabled components are called too, as in that engine), and every pair that
// no longer touches calls onTriggerExit the same way. Disabling, deactivating or destroying either
// collider ends its pairs at once, with the exit calls made there and then (the object that was
// switched off or is being destroyed is not called). Contacts of a scene being unloaded are dropped
// without calls. A handler may enable, disable, move or destroy anything, including the pair in hand.

#include "platform/input/ScreenLocator.h"
#include "platform/math/Ray.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <limits>
#include <optional>
#include <vector>

namespace platform {

class GameObject;

/// The game-facing queries on the current PhysicsWorld; without one they find nothing.
class Physics {
public:
    /// An endless ray.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// How far the pointer pick reaches unless told otherwise.
    static constexpr float kPointerPickDistance = 100.0f;

    /// The nearest collider the ray meets within maxDistance on the mask's layers; fills `hit` when true.
    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider the ray meets (one hit each), nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    /// Ray cast from the main camera through the primary pointer. Without a main camera it logs one
    /// line (until a camera is back) and finds nothing.
    static bool pointerPick(RaycastHit& hit, float distance = kPointerPickDistance,
                            int layerMask = LayerMask::kDefaultRaycastLayers);
    /// The same through a given screen position (a touch).
    static bool pointerPick(Vector2 screenPosition, RaycastHit& hit, float distance = kPointerPickDistance,
                            int layerMask = LayerMask::kDefaultRaycastLayers);

    /// The current world's gravity; (0, -9.81, 0) without a world.
    static Vector3 gravity();
    static void setGravity(Vector3 gravity);
    /// Moves the shapes of objects that moved; queries and steps do it themselves.
    static void syncTransforms();

    /// Where the main camera shows an object with a collider, for pointing at it by name: the centre of
    /// its (first enabled, preferably solid) collider's world bounds; on screen when inside the screen
    /// and in front of the camera; topmost when a ray through that point hits this object first.
    /// std::nullopt for an object without a collider. The PhysicsWorld registers it with ScreenLocator.
    static std::optional<LocatedPoint> locate(GameObject& object);
};

} // namespace platform
