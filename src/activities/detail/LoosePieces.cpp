/*
 * Colours loose slime pieces and restarts a sound source, logging what is missing and carrying on.
 */
#include "activities/detail/LoosePieces.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

#include <string>

namespace slime::detail {

void colourLoosePieces(const std::vector<platform::Ref<platform::GameObject>>& pieces,
                       const platform::MaterialPtr& material, std::string_view who) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        platform::GameObject* piece = pieces[i].get();
        auto* renderer = piece != nullptr ? piece->getComponent<platform::MeshRenderer>() : nullptr;
        // An empty reference and a piece without a renderer both end up here; the loop goes on, so
        // the remaining pieces still get the material.
        if (renderer == nullptr) {
            platform::Log::error(std::string(who) + ": loose piece " + std::to_string(i) + " has no mesh renderer");
            continue;
        }
        renderer->setMaterial(material);
    }
}

// warned belongs to the caller, since this may run on every pressed frame and would otherwise log
// each time.
void restart(const platform::Ref<platform::AudioSource>& source, std::string_view who, bool& warned) {
    if (platform::AudioSource* s = source.get()) {
        s->play();
    } else if (!warned) {
        platform::Log::error(std::string(who) + ": no slime sound source");
        warned = true;
    }
}

} // namespace slime::detail
