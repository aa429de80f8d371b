/*
 * Gives the deformers and their inputs their common steps: binding a mesh to a SoftBody, picking
 * under the held pointer, placing the push and reaching the managers. Nothing is stored here;
 * callers own the mesh, body and warned flags and pass them in, so a message appears once per
 * flag.
 */
#include "activities/detail/DeformerParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

#include <string>

namespace slime::detail {

bool setUpSoftBody(platform::Component& owner, std::string_view kind, platform::MeshPtr& mesh, SoftBody& body,
                   bool& warned) {
    // A body already built needs work only when the vertex counts differ: 500 in the mesh against
    // 400 in the body forces a rebuild, because the per-vertex state no longer matches.
    if (mesh != nullptr && body.built()) {
        if (mesh->vertexCount() == body.vertexCount()) {
            return true;
        }
        body.build(*mesh); // the mesh was rebuilt under the deformer: start over from its new shape
        return true;
    }
    auto* filter = owner.gameObject().getComponent<platform::MeshFilter>();
    if (filter == nullptr) {
        if (!warned) {
            platform::Log::error(std::string(kind) + " on '" + owner.gameObject().name() +
                                 "' has no mesh filter; nothing is deformed");
            warned = true;
        }
        // The next call tries again, so a filter added later is still picked up.
        return false;
    }
    mesh = filter->mesh();
    body.build(*mesh);
    return true;
}

bool castHeldPointer(platform::RaycastHit& hit) {
    return platform::Input::pointerHeld() && platform::Physics::pointerPick(hit, platform::Physics::kInfinity);
}

// Vertices are pushed away from this point, so lifting it drives the surface inward: a hit at y 1
// with normal (0, 1, 0) and offset 0.1 gives y 1.1.
platform::Vector3 forcePoint(const platform::RaycastHit& hit, float forceOffset) {
    return hit.point + hit.normal * forceOffset;
}

bool pointerMoved() {
    const platform::Vector2 delta = platform::Input::pointerDelta();
    return delta.x != 0.0f || delta.y != 0.0f;
}

namespace {

template <class T>
T* singleton(T* instance, std::string_view who, std::string_view what, bool& warned) {
    if (instance == nullptr && !warned) {
        platform::Log::error(std::string(who) + ": no " + std::string(what) + " in the scene");
        warned = true;
    }
    return instance;
}

} // namespace

SoundManager* soundManager(std::string_view who, bool& warned) {
    return singleton(SoundManager::instance, who, "SoundManager", warned);
}

VibrationManager* vibrationManager(std::string_view who, bool& warned) {
    return singleton(VibrationManager::instance, who, "VibrationManager", warned);
}

void stopEffectsOnRelease(std::string_view who, bool& warned) {
    if (!platform::Input::pointerUp()) {
        return;
    }
    if (SoundManager* sound = soundManager(who, warned)) {
        sound->StopPlaySingle();
    }
}

} // namespace slime::detail
