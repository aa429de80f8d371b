#include "activities/SquishHaptics.h"

namespace slime {

float SquishHaptics::rateForDepth(float) const {
    return 0.0f;
}
void SquishHaptics::awake() {}
void SquishHaptics::update() {}

} // namespace slime
