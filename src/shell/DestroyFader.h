#pragma once

// Removes a fade overlay once its animation has played: the animation's last event calls
// DestroyFadingObj, and the object (with its children) is gone at the end of the frame.

#include "platform/core/Component.h"

namespace slime {

class DestroyFader : public platform::Component {
public:
    /// Destroys this component's object.
    void DestroyFadingObj();
};

} // namespace slime
