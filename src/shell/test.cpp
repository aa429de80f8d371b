#include "shell/test.h"

#include "platform/core/StaticReset.h"

namespace slime {

platform::MaterialPtr test::scenematerial;
int test::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_test_scenepair) {
    test::scenematerial.reset();
    test::scenenumber = 0;
}

} // namespace slime
