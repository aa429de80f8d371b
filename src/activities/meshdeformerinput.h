#pragma once

// The pointer for meshdeformer: releasing the pointer stops the effects source; while it is held, a
// random slime sound every frame, then a ray from the main camera through the pointer, and a push of
// the meshdeformer under it at the hit point lifted by forceOffset along the normal. No UI test, no
// haptic.

#include "platform/core/Component.h"

namespace slime {

class meshdeformerinput final : public platform::Component {
public:
    float force = 10.0f;
    float forceOffset = 0.1f;

protected:
    void update() override;

private:
    bool soundWarned_ = false;
};

} // namespace slime
