#include "activities/jellyVertex.h"

namespace slime {

void jellyVertex::Shake(platform::Vector3, float, float, float) {}

} // namespace slime
