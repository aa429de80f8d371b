#pragma once

// The loose slime pieces that the guess game's and the rainbow workshop's inputs colour when created,
// and the restart of their own slime sound.

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <string_view>
#include <vector>

namespace slime::detail {

/// Gives `material` to the mesh renderer of every piece; a missing piece or renderer logs one line
/// and the others are still coloured.
void colourLoosePieces(const std::vector<platform::Ref<platform::GameObject>>& pieces,
                       const platform::MaterialPtr& material, std::string_view who);

/// Starts the source's clip from the beginning; a missing source logs one line per `warned` flag.
void restart(const platform::Ref<platform::AudioSource>& source, std::string_view who, bool& warned);

} // namespace slime::detail
