#pragma once

// Small steps the workshop controllers are made of: switch one component of a referenced object on or
// off, switch the box colliders of a list of objects. Each takes the field's name ("test.needle") so
// that a reference the scene left empty, or an object without the component, writes one error line
// naming it and only that step is skipped.

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"

#include <string>
#include <string_view>
#include <vector>

namespace slime::workshop_steps {

/// Enables or disables the first component of type T on the referenced object.
template <class T>
void enableComponent(const platform::Ref<platform::GameObject>& object, std::string_view field, bool enabled) {
    platform::GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return;
    }
    if (T* component = o->getComponent<T>()) {
        component->setEnabled(enabled);
    } else {
        platform::Log::error(std::string(field) + " (" + o->name() + ") lacks the component to switch");
    }
}

/// Enables or disables the BoxCollider of every object of the list.
void setBoxColliders(const std::vector<platform::Ref<platform::GameObject>>& objects, std::string_view field,
                     bool enabled);

} // namespace slime::workshop_steps
