#include "activities/meshdeformerinput.h"

namespace slime {

void meshdeformerinput::update() {}

} // namespace slime
