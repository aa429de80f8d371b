#pragma once

// The one lookup the tools and the knife repeat: a component on an object the scene refers to, with one
// error line naming the field when the reference is empty or the object lacks the component, so the
// caller skips only the step that needed it.

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"

#include <string>
#include <string_view>

namespace slime::tools_detail {

/// The first component of type T on the referenced object; nullptr after one error line ("Missing
/// reference: FIELD", or "FIELD (NAME) lacks the component") when there is none.
template <class T>
T* componentOn(const platform::Ref<platform::GameObject>& object, std::string_view field) {
    platform::GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return nullptr;
    }
    T* component = o->getComponent<T>();
    if (component == nullptr) {
        platform::Log::error(std::string(field) + " (" + o->name() + ") lacks the component");
    }
    return component;
}

} // namespace slime::tools_detail
