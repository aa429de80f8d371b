#pragma once

// Scene references are filled by the scene builders; a missing one is a scene error. Game code reaches
// a reference through required(), which writes one error line naming the field and gives nullptr, so
// the step that needed it is skipped instead of crashing the game:
//
//     if (AudioSource* efx = platform::required(efxSource, "SoundManager.efxSource")) efx->play();

#include "platform/core/Log.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace platform {

/// The referenced object, or nullptr after an error line "Missing reference: FIELD".
template <class T>
T* required(const Ref<T>& ref, std::string_view field) {
    T* object = ref.get();
    if (object == nullptr) {
        Log::error("Missing reference: " + std::string(field));
    }
    return object;
}

} // namespace platform
