/*
 * Supplies the unicorn workshop's values to the shared controller and defines the static pair that
 * carries the chosen slime between scenes. The constructor and values() hand out the same
 * WorkshopVariant. It is built once, on first use.
 */
#include "shell/test.h"

#include "platform/core/StaticReset.h"
#include "shell/detail/testRows.h"

namespace slime {

platform::MaterialPtr test::scenematerial;
int test::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_test_scenepair) {
    test::scenematerial.reset();
    test::scenenumber = 0;
}

namespace {

using namespace test_rows;

// Each entry holds a workshop's scene index, the preference key that scenemanage::setbuttonactive
// reads and the slime's number.
constexpr WorkshopUnlock kUnlocks[] = {{2, "scene1", 1}, {3, "scene2", 2}, {4, "scene4", 4}};

const WorkshopVariant& unicornWorkshop() {
    // Being local, it fetches the row tables on the first call and so does not depend on the order
    // in which source files initialise their globals.
    static const WorkshopVariant variant{
        .name = "test",
        .testsPointerOverUi = true,
        .secondHalfAt = 8,
        .finalAt = 19,
        .work = {{-1.425f, 1.5f, 1.2f}, {27.065f, 0.0f, 0.0f}},
        .overview = {{-1.52f, 3.5f, 0.21f}, {39.3489f, 0.0f, 0.0f}},
        .slime = {{-1.43f, 4.21f, 0.98f}, {52.729f, 0.0f, 0.0f}},
        .slimeFieldOfView = 35.0f,
        .needleIn = "needleanim",
        .needleBack = "needleanim0",
        .handSeconds = 2.0f,
        .colourSeconds = 10.0f,
        .pourRows = pourRows(),
        .lipstickRows = lipstickRows(),
        .boxRows = boxRows(),
        .pieceRows = pieceRows(),
        .unlocks = kUnlocks,
    };
    return variant;
}

} // namespace

test::test() : RewardingWorkshopController(unicornWorkshop()) {}

const WorkshopVariant& test::values() {
    return unicornWorkshop();
}

} // namespace slime
