#pragma once

// What the three slime-material props share: finding the renderer of the referenced slime model and
// giving it a material from a list by index, each writing one error line naming the field when the
// scene data is not there, so the step is skipped rather than drawing a slime without a material.

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Required.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace slime::props_detail {

/// The renderer of kind R on the referenced object, or nullptr after one error line naming `field`.
template <class R>
R* rendererOf(const platform::Ref<platform::GameObject>& model, std::string_view field) {
    platform::GameObject* object = platform::required(model, field);
    if (object == nullptr) {
        return nullptr;
    }
    R* renderer = object->getComponent<R>();
    if (renderer == nullptr) {
        platform::Log::error(std::string(field) + ": " + object->name() + " has no renderer");
    }
    return renderer;
}

/// Gives `renderer` list entry `index`; a missing or empty entry writes one error line and changes nothing.
inline void giveListedMaterial(platform::Renderer& renderer, const std::vector<platform::MaterialPtr>& list, int index,
                               std::string_view field) {
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= list.size() || !list[i]) {
        platform::Log::error("Missing reference: " + std::string(field) + "[" + std::to_string(index) + "]");
        return;
    }
    renderer.setSharedMaterial(list[i]);
}

} // namespace slime::props_detail
