#pragma once

// A fresh engine with a physics world added, and a few builders for test scenes.

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

#include <string>

namespace testing_support {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { engine.addSubsystem(&physics); }

    /// An object with a box collider of this size.
    static platform::GameObject* box(const std::string& name, platform::Vector3 position,
                                     platform::Vector3 size = {1, 1, 1}) {
        platform::GameObject* o = platform::GameObject::create(name);
        o->transform().setPosition(position);
        o->addComponent<platform::BoxCollider>()->setSize(size);
        return o;
    }

    /// The name of what the ray hits first, or "nothing".
    static std::string firstHit(const platform::Ray& ray, float maxDistance = platform::Physics::kInfinity,
                                int layerMask = platform::LayerMask::kDefaultRaycastLayers,
                                platform::QueryTriggers triggers = platform::QueryTriggers::Ignore) {
        platform::RaycastHit hit;
        if (!platform::Physics::raycast(ray, hit, maxDistance, layerMask, triggers)) {
            return "nothing";
        }
        return hit.gameObject()->name();
    }

    platform::PhysicsWorld physics;
};

} // namespace testing_support
