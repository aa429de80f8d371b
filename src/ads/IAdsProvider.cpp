/*
 * Builds a provider's text from its object's current name and className_.
 */
#include "ads/IAdsProvider.h"

#include "platform/core/GameObject.h"

namespace slime {

std::string IAdsProvider::toString() const {
    return gameObject().name() + " (" + className_ + ")";
}

} // namespace slime
