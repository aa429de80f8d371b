#pragma once

// Brings one unicorn to its first place when the scene starts: a 0.35 s tween of its local position to
// the local position of the first entry of `unicornPositions`, and the same tween again half a second
// later (game time), so a unicorn knocked off its place on the way settles there. Only the first place
// is used.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class UniCornHandler : public platform::Component {
    PLATFORM_OPERATIONS(UniCornHandler, PLATFORM_OP(UniCornHandler, Co_StartUnicornAnim))

public:
    /// Places for the unicorn; the first is used.
    std::vector<platform::Ref<platform::Transform>> unicornPositions;
    /// The unicorn to move.
    platform::Ref<platform::GameObject> unicorn;

protected:
    void start() override;

private:
    platform::Routine Co_StartUnicornAnim();
    /// Tweens the unicorn toward the first place; false (one error line) when either is missing.
    bool moveToFirstPlace();
};

} // namespace slime
