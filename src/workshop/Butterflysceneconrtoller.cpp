#include "workshop/Butterflysceneconrtoller.h"

#include "platform/core/StaticReset.h"

namespace slime {

platform::MaterialPtr Butterflysceneconrtoller::scenematerial;
int Butterflysceneconrtoller::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_butterfly_scenepair) {
    Butterflysceneconrtoller::scenematerial.reset();
    Butterflysceneconrtoller::scenenumber = 0;
}

} // namespace slime
