/*
 * Hands the shared `cutter` its places for this workshop; the class adds no behaviour.
 */
#include "workshop/tools/ButterflyCutter.h"

#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/tools/PourTool.h"

namespace slime {

namespace {

// Between the first and second cut places only x changes: lipstick 1 goes from 0.9 to 0.83,
// lipstick 2 from -0.73 to -0.83.
const CutterValues kValues{
    .name = "ButterflyCutter",
    .knifeReset1 = {1.0f, 1.365f, 0.063f},
    .knifeReset2 = {-0.766f, 1.325f, 0.123f},
    .lipstick1AfterFirst = {0.9f, 1.461f, -4.207f},
    .lipstick1AfterSecond = {0.83f, 1.461f, -4.207f},
    .lipstick2AfterFirst = {-0.73f, 1.325f, -4.207f},
    .lipstick2AfterSecond = {-0.83f, 1.325f, -4.207f},
    .controller = &controllerOf<Butterflysceneconrtoller>,
    .controllerName = "Butterflysceneconrtoller",
};

} // namespace

ButterflyCutter::ButterflyCutter() : cutter(kValues) {}

} // namespace slime
