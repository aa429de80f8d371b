#pragma once

// Scene 2's layout as it stands while an item is in use: the controller on the camera, the camera at
// the work pose looking down at the slime, and every item's collider off, so a pointer pick over the
// slime finds its pour collider.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"

namespace workshop_test {

inline slime::UnicornWorkshopLayout buildAtWorkPose(platform::Engine& engine) {
    slime::UnicornWorkshopLayout layout = slime::buildUnicornWorkshopLayout(engine.activeScene());
    layout.maincamera->addComponent<slime::test>();
    layout.maincamera->transform().setLocalPosition({-1.425f, 1.5f, 1.2f});
    layout.maincamera->transform().setEulerAngles({27.065f, 0, 0});
    for (platform::GameObject* item : layout.Models) {
        item->getComponent<platform::BoxCollider>()->setEnabled(false);
    }
    return layout;
}

} // namespace workshop_test
