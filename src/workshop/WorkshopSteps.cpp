/*
 * Switches a list of box colliders by handing each entry to enableComponent in turn, so one bad
 * entry does not stop those after it.
 */
#include "workshop/WorkshopSteps.h"

#include "platform/physics/BoxCollider.h"

namespace slime::workshop_steps {

void setBoxColliders(const std::vector<platform::Ref<platform::GameObject>>& objects, std::string_view field,
                     bool enabled) {
    for (const platform::Ref<platform::GameObject>& object : objects) {
        enableComponent<platform::BoxCollider>(object, field, enabled);
    }
}

} // namespace slime::workshop_steps
