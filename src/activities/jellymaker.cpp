#include "activities/jellymaker.h"

namespace slime {

void jellymaker::start() {}
void jellymaker::fixedUpdate() {}

} // namespace slime
